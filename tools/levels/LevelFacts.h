#pragma once
// What the difficulty curve measures of a level: its colours, its bottles and its proven shortest
// solution with the search effort it took.
#include "game/water/Level.h"
#include "game/water/LevelLimits.h"
#include "tools/levels/Solver.h"

#include <string>
#include <vector>

namespace levels {

struct LevelFacts {
  int number = 0;  // place in the list, from 1
  int colors = 0;
  int bottles = 0;
  int emptyBottles = 0;
  Solution solution;

  bool Solved() const { return solution.outcome == Solution::Outcome::Solved; }
  int Pours() const { return static_cast<int>(solution.pours.size()); }

  // Solves the level with no budget: a well-formed level of at most Solver::kMaxBottles bottles.
  static LevelFacts Of(const Water::Level& level, int number);
};

// One level of a list as the commands report it: measured when well-formed, with its faults
// ("level N: ...", the well-formedness faults or "unsolvable").
struct SurveyedLevel {
  bool measured = false;
  LevelFacts facts;
  std::vector<std::string> faults;

  static std::vector<SurveyedLevel> Survey(const std::vector<Water::Level>& levels, const Water::LevelLimits& limits);
};

}  // namespace levels

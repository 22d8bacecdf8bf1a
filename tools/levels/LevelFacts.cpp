/*
 * Measures levels and collects their faults. Survey checks each level for form first and passes
 * only well-formed ones to Of, which counts colours and bottles and solves the board.
 */
#include "tools/levels/LevelFacts.h"

#include "game/water/LevelCheck.h"

#include <fmt/format.h>

#include <set>

namespace levels {

LevelFacts LevelFacts::Of(const Water::Level& level, int number) {
  LevelFacts facts;
  facts.number = number;
  std::set<int> colors;
  for (const auto& bottle : level.bottles) {
    colors.insert(bottle.colorIndexs.begin(), bottle.colorIndexs.end());
    if (bottle.colorIndexs.empty()) ++facts.emptyBottles;
  }
  facts.colors = static_cast<int>(colors.size());
  facts.bottles = static_cast<int>(level.bottles.size());
  // No budget is passed, so an outcome other than Solved can be reported as unsolvable by Survey.
  facts.solution = Solver::Solve(level);
  return facts;
}

std::vector<SurveyedLevel> SurveyedLevel::Survey(const std::vector<Water::Level>& levels,
                                                const Water::LevelLimits& limits) {
  std::vector<SurveyedLevel> survey(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    SurveyedLevel& entry = survey[i];
    entry.faults = Water::LevelCheck::Faults(levels[i], number, limits);
    // The solver needs a well-formed level, so a faulty one keeps its default facts and `measured`
    // stays false.
    if (!entry.faults.empty()) continue;
    entry.measured = true;
    entry.facts = LevelFacts::Of(levels[i], number);
    // An unsolvable level still counts as measured, so a caller that needs a solution must look at
    // the faults or Solved() too.
    if (!entry.facts.Solved()) entry.faults.push_back(fmt::format("level {}: unsolvable", number));
  }
  return survey;
}

}  // namespace levels

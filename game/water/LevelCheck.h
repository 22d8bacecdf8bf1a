#pragma once
// Well-formedness of a level: what the board can show and a player could finish.
#include "game/water/Level.h"
#include "game/water/LevelLimits.h"

#include <string>
#include <vector>

namespace Water {

class LevelCheck {
 public:
  // One line per fault, each starting "level <number>: " (`number` counts from 1 in file order).
  // Empty when the level is well-formed and playable from its start: not already won, and with
  // some legal first pour (checked without a search).
  static std::vector<std::string> Faults(const Level& level, int number, const LevelLimits& limits = {});
};

}  // namespace Water

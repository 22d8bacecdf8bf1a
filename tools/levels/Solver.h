#pragma once
// Proves shortest solutions of levels: A* over positions with bottle order ignored, guided by a
// lower bound on the pours still needed, so the first solution found is a shortest one and an
// exhausted search proves that none exists.
#include "game/water/Level.h"

#include <cstdint>
#include <vector>

namespace levels {

struct Pour {
  int from;
  int to;
  bool operator==(const Pour&) const = default;
};

struct Solution {
  enum class Outcome { Solved, Unsolvable, GaveUp };
  Outcome outcome = Outcome::GaveUp;
  std::vector<Pour> pours;      // bottle indices of the level, from 0
  std::uint64_t expanded = 0;   // positions expanded: the search effort
};

class Solver {
 public:
  static constexpr int kMaxBottles = 16;

  // The level holds at most kMaxBottles bottles of at most 4 units, colour indices 0 to 14.
  // With `maxExpanded` above 0 the search gives up after expanding that many positions.
  static Solution Solve(const Water::Level& level, std::uint64_t maxExpanded = 0);
};

}  // namespace levels

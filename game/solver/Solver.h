#pragma once
// Proves shortest solutions of boards: A* over positions with bottle order ignored, guided by a
// lower bound on the pours still needed, so the first solution found is a shortest one and an
// exhausted search proves that none exists. Positions a store of proven outcomes already settles
// end the search early (a known win is joined, a known dead end is never entered), and a search
// leaves what it proved in that store.
#include "game/solver/ProvenStates.h"
#include "game/water/Level.h"

#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

namespace Water {

struct Pour {
  int from;
  int to;
  bool operator==(const Pour&) const = default;
};

struct Solution {
  enum class Outcome { Solved, Unsolvable, GaveUp };
  Outcome outcome = Outcome::GaveUp;
  std::vector<Pour> pours;     // bottle indices of the board, from 0
  std::uint64_t expanded = 0;  // positions expanded: the search effort
};

struct SearchLimits {
  std::uint64_t maxExpanded = 0;  // above 0: give up after expanding that many positions
  std::stop_token stop;           // a stop request makes the search give up
};

class Solver {
 public:
  static constexpr int kMaxBottles = kMaxSearchBottles;

  // Bottles as unit lists (bottom first) of colour indices 0 to BottleCodes::kMaxColors - 1, at
  // most 4 units each. A board of more than kMaxBottles bottles, or with a colour outside that
  // range, is not searched (GaveUp).
  static Solution Solve(std::span<const std::vector<int>> bottles, const SearchLimits& limits = {},
                        ProvenStates* proven = nullptr);
  static Solution Solve(const Level& level, std::uint64_t maxExpanded = 0);
};

}  // namespace Water

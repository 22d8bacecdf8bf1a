#include "tools/levels/Solver.h"

#include "game/water/PourRules.h"
#include "tools/levels/BottleCode.h"
#include "tools/levels/PositionTable.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace levels {
namespace {

using Water::PourRules;
using Arrangement = std::array<BottleCode, Solver::kMaxBottles>;

// A position as reached, in the level's own bottle order, so that stored pours keep the level's
// indices; the table key sorts the bottles instead.
struct Node {
  Arrangement bottles;
  std::uint32_t parent;
  std::uint8_t from, to;
  std::uint16_t g, h;
  bool closed;
};

PositionKey KeyOf(const Arrangement& bottles, int n) {
  Arrangement sorted = bottles;
  for (int i = 1; i < n; ++i) {
    BottleCode v = sorted[i];
    int j = i;
    for (; j > 0 && sorted[j - 1] > v; --j) sorted[j] = sorted[j - 1];
    sorted[j] = v;
  }
  PositionKey key{};
  for (int i = 0; i < n; ++i) key.words[i / 4] |= std::uint64_t{sorted[i]} << (16 * (i % 4));
  return key;
}

// Lower bound on the pours left: every pour removes at most one band, or settles at most one more
// bottom band of a colour, so bands beyond one per finished bottle each cost a pour. `needed[c]`
// is how many full bottles colour c fills; the bound is 0 exactly when the level is won.
class Bound {
 public:
  explicit Bound(const std::array<int, BottleCodes::kMaxColors>& needed) : needed_(needed) {}

  int Of(const Arrangement& bottles, int n) const {
    int bands = 0;
    std::array<int, BottleCodes::kMaxColors> bottoms{};
    for (int i = 0; i < n; ++i) {
      const auto& f = BottleCodes::Of(bottles[i]);
      bands += f.bands;
      if (f.size) ++bottoms[f.bottomColor];
    }
    int settled = 0;
    for (int c = 0; c < BottleCodes::kMaxColors; ++c) settled += std::min(bottoms[c], needed_[c]);
    return bands - settled;
  }

 private:
  std::array<int, BottleCodes::kMaxColors> needed_;
};

}  // namespace

Solution Solver::Solve(const Water::Level& level, std::uint64_t maxExpanded) {
  const int n = static_cast<int>(level.bottles.size());
  assert(n <= kMaxBottles);
  Solution result;

  Arrangement start{};
  std::array<int, BottleCodes::kMaxColors> units{};
  for (int i = 0; i < n; ++i) {
    const auto& colors = level.bottles[static_cast<std::size_t>(i)].colorIndexs;
    start[i] = BottleCodes::Encode(colors);
    for (int c : colors) ++units[c];
  }
  std::array<int, BottleCodes::kMaxColors> needed{};
  for (int c = 0; c < BottleCodes::kMaxColors; ++c) {
    if (units[c] % PourRules::kCapacity != 0) {
      result.outcome = Solution::Outcome::Unsolvable;  // that colour can never fill its bottles
      return result;
    }
    needed[c] = units[c] / PourRules::kCapacity;
  }
  const Bound bound(needed);

  std::vector<Node> nodes;
  PositionTable table;
  std::vector<std::vector<std::uint32_t>> open;
  auto push = [&](std::uint32_t id) {
    std::size_t f = std::size_t{nodes[id].g} + nodes[id].h;
    if (open.size() <= f) open.resize(f + 1);
    open[f].push_back(id);
  };
  auto finish = [&](std::uint32_t id, Pour last) {
    result.outcome = Solution::Outcome::Solved;
    if (last.from >= 0) result.pours.push_back(last);
    for (; id != 0; id = nodes[id].parent) result.pours.push_back({nodes[id].from, nodes[id].to});
    std::reverse(result.pours.begin(), result.pours.end());
    return result;
  };

  const int h0 = bound.Of(start, n);
  nodes.push_back({start, 0, 0, 0, 0, static_cast<std::uint16_t>(h0), false});
  if (h0 == 0) return finish(0, {-1, -1});
  table.Insert(KeyOf(start, n), 0);
  push(0);

  for (std::size_t f = 0; f < open.size(); ++f) {
    while (!open[f].empty()) {
      const std::uint32_t id = open[f].back();
      open[f].pop_back();
      if (nodes[id].closed || std::size_t{nodes[id].g} + nodes[id].h != f) continue;  // stale entry
      nodes[id].closed = true;
      if (maxExpanded && result.expanded >= maxExpanded) return result;
      ++result.expanded;

      const Arrangement here = nodes[id].bottles;
      const int g = nodes[id].g;
      const int h = nodes[id].h;
      std::array<int, Solver::kMaxBottles> firstSame{};
      std::array<int, BottleCodes::kMaxColors> bottoms{};
      for (int i = 0; i < n; ++i) {
        firstSame[i] = i;
        for (int j = 0; j < i; ++j) {
          if (here[j] == here[i]) {
            firstSame[i] = j;
            break;
          }
        }
        if (here[i]) ++bottoms[BottleCodes::Of(here[i]).bottomColor];
      }
      auto settledChange = [&](int color, int delta) {
        return std::min(bottoms[color] + delta, needed[color]) - std::min(bottoms[color], needed[color]);
      };

      // Pours as the board allows them (a complete bottle is never lifted; in a well-formed level
      // it holds all of its colour, so it could only pour into an empty bottle anyway).
      for (int s = 0; s < n; ++s) {
        const auto& src = BottleCodes::Of(here[s]);
        if (!src.canPourFrom || firstSame[s] != s) continue;  // identical sources pour alike
        for (int t = 0; t < n; ++t) {
          if (t == s || (firstSame[t] != t && firstSame[t] != s)) continue;
          const auto& dst = BottleCodes::Of(here[t]);
          if (!PourRules::Accepts(dst.size, dst.topColor, src.topColor)) continue;
          if (dst.size == 0 && src.bands == 1) continue;  // the same position with two bottles swapped
          const int count = PourRules::PourCount(src.topCount, dst.size);
          Arrangement next = here;
          next[s] = BottleCodes::Remove(here[s], src.size, count);
          next[t] = BottleCodes::Add(here[t], dst.size, src.topColor, count);
          int settled = 0;
          if (next[s] == 0) settled += settledChange(src.bottomColor, -1);
          if (dst.size == 0) settled += settledChange(src.topColor, +1);
          const int nextH = h - src.bands - dst.bands + BottleCodes::Of(next[s]).bands +
                            BottleCodes::Of(next[t]).bands - settled;
          if (nextH == 0) return finish(id, {s, t});

          const auto nextId = static_cast<std::uint32_t>(nodes.size());
          auto [slot, inserted] = table.Insert(KeyOf(next, n), nextId);
          if (inserted) {
            nodes.push_back({next, id, static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(t),
                             static_cast<std::uint16_t>(g + 1), static_cast<std::uint16_t>(nextH), false});
            push(nextId);
          } else if (Node& seen = nodes[slot]; !seen.closed && g + 1 < seen.g) {
            seen = {next, id, static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(t),
                    static_cast<std::uint16_t>(g + 1), static_cast<std::uint16_t>(nextH), false};
            push(slot);
          }
        }
      }
    }
  }
  result.outcome = Solution::Outcome::Unsolvable;
  return result;
}

}  // namespace levels

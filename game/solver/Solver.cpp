#include "game/solver/Solver.h"

#include "game/solver/PositionTable.h"
#include "game/water/PourRules.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace Water {
namespace {

using Colors = std::array<int, BottleCodes::kMaxColors>;

// A position as the search keeps it: its key (the bottles sorted), how it was reached and its
// cost so far and bound.
struct Node {
  BoardKey key;
  std::uint32_t parent;
  std::uint8_t g, h;
  bool closed;
};

// Lower bound on the pours left: every pour removes at most one band, or settles at most one more
// bottom band of a colour, so bands beyond one per finished bottle each cost a pour. `needed[c]`
// is how many full bottles colour c fills; the bound is 0 exactly when the board is won, and it
// falls by at most one a pour, so no position is reached more cheaply once it has been expanded.
class Bound {
 public:
  explicit Bound(const Colors& needed) : needed_(needed) {}

  int Of(const BottleRow& row, int n) const {
    int bands = 0;
    Colors bottoms{};
    for (int i = 0; i < n; ++i) {
      const auto& f = BottleCodes::Of(row[static_cast<std::size_t>(i)]);
      bands += f.bands;
      if (f.size) ++bottoms[static_cast<std::size_t>(f.bottomColor)];
    }
    int settled = 0;
    for (std::size_t c = 0; c < needed_.size(); ++c) settled += std::min(bottoms[c], needed_[c]);
    return bands - settled;
  }
  int Needed(int color) const { return needed_[static_cast<std::size_t>(color)]; }

 private:
  Colors needed_;
};

// One pour the search tries: the bottles it changes and what they become.
struct Move {
  int from, to;
  int count;  // units that move
  BottleCode fromCode, toCode;
};

// Every pour from `row` (sorted or not) that the board allows, in order of source and then
// target, with identical bottles poured alike only once when `sorted`. A complete bottle is
// never lifted.
template <typename Visit>
void ForEachMove(const BottleRow& row, int n, bool sorted, Visit&& visit) {
  using Facts = BottleCodes::Facts;
  // The facts of this position's bottles, looked up once (the table is larger than a cache), and
  // for every colour the bottles that take it: its tops with room, then the empty bottles.
  std::array<Facts, kMaxSearchBottles> facts;
  std::array<std::array<std::uint8_t, kMaxSearchBottles>, BottleCodes::kMaxColors> takers;
  std::array<std::uint8_t, BottleCodes::kMaxColors> takerCount{};
  std::array<std::uint8_t, kMaxSearchBottles> empties;
  int emptyCount = 0;
  for (int i = 0; i < n; ++i) {
    const Facts& f = facts[static_cast<std::size_t>(i)] = BottleCodes::Of(row[static_cast<std::size_t>(i)]);
    if (f.size == 0) {
      empties[static_cast<std::size_t>(emptyCount++)] = static_cast<std::uint8_t>(i);
    } else if (f.size < PourRules::kCapacity) {
      auto& count = takerCount[static_cast<std::size_t>(f.topColor)];
      takers[static_cast<std::size_t>(f.topColor)][count++] = static_cast<std::uint8_t>(i);
    }
  }
  for (int s = 0; s < n; ++s) {
    const BottleCode source = row[static_cast<std::size_t>(s)];
    if (sorted && s > 0 && row[static_cast<std::size_t>(s - 1)] == source) continue;
    const Facts& src = facts[static_cast<std::size_t>(s)];
    if (!src.canPourFrom) continue;
    const auto color = static_cast<std::size_t>(src.topColor);
    const auto& tops = takers[color];
    const int topCount = takerCount[color];
    // Pouring a bottle's only band into an empty one just swaps two bottles: left out.
    const int emptyTargets = src.bands == 1 ? 0 : emptyCount;
    // Targets in ascending order: the tops and the empty bottles merged.
    for (int a = 0, b = 0; a < topCount || b < emptyTargets;) {
      const bool top = b == emptyTargets || (a < topCount && tops[static_cast<std::size_t>(a)] < empties[static_cast<std::size_t>(b)]);
      const int t = top ? tops[static_cast<std::size_t>(a++)] : empties[static_cast<std::size_t>(b++)];
      if (t == s) continue;
      const BottleCode target = row[static_cast<std::size_t>(t)];
      if (sorted) {
        // Of a run of identical targets only the first is tried (the one after the source when
        // the source belongs to the run).
        if (target == source ? t != s + 1 : (t > 0 && row[static_cast<std::size_t>(t - 1)] == target)) continue;
      }
      const Facts& dst = facts[static_cast<std::size_t>(t)];
      const int count = PourRules::PourCount(src.topCount, dst.size);
      if (!visit(Move{s, t, count, BottleCodes::Remove(source, src.size, count),
                      BottleCodes::Add(target, dst.size, src.topColor, count)},
                 src, dst)) {
        return;
      }
    }
  }
}

// The key of `row` (sorted) with one move made: the two changed bottles merged back into order.
BoardKey KeyAfter(const BottleRow& row, int n, const Move& move) {
  std::array<BottleCode, 2> changed{std::min(move.fromCode, move.toCode), std::max(move.fromCode, move.toCode)};
  std::size_t pending = 0;  // changed codes placed so far
  BoardKey key;
  int out = 0;
  for (int i = 0; i < n; ++i) {
    if (i == move.from || i == move.to) continue;
    const BottleCode code = row[static_cast<std::size_t>(i)];
    while (pending < changed.size() && changed[pending] <= code) key.codes[static_cast<std::size_t>(out++)] = changed[pending++];
    key.codes[static_cast<std::size_t>(out++)] = code;
  }
  while (pending < changed.size()) key.codes[static_cast<std::size_t>(out++)] = changed[pending++];
  std::fill(key.codes.begin() + n, key.codes.end(), BoardKey::kNoBottle);
  return key;
}

bool IsWon(const BottleRow& row, int n) {
  for (int i = 0; i < n; ++i) {
    const auto& f = BottleCodes::Of(row[static_cast<std::size_t>(i)]);
    if (f.size != 0 && (f.bands != 1 || f.size != PourRules::kCapacity)) return false;
  }
  return true;
}

// The position after `key` on a proven shortest win that takes `pours` more pours.
std::optional<BoardKey> NextOnProvenWin(const BoardKey& key, int pours, const ProvenStates& proven) {
  const int n = key.Count();
  std::optional<BoardKey> next;
  ForEachMove(key.codes, n, true, [&](const Move& move, const auto&, const auto&) {
    const BoardKey child = KeyAfter(key.codes, n, move);
    const bool onPath = pours == 1 ? IsWon(child.codes, n) : proven.Find(child) == std::uint8_t(pours - 1);
    if (onPath) next = child;
    return !onPath;
  });
  return next;
}

// The pours, in the board's own bottle order, that walk `start` through the keyed positions.
bool PoursAlong(BottleRow real, int n, const std::vector<BoardKey>& path, std::vector<Pour>& pours) {
  for (const BoardKey& next : path) {
    bool found = false;
    ForEachMove(real, n, false, [&](const Move& move, const auto&, const auto&) {
      BottleRow after = real;
      after[static_cast<std::size_t>(move.from)] = move.fromCode;
      after[static_cast<std::size_t>(move.to)] = move.toCode;
      if (BoardKey::OfUnsorted(after, n) != next) return true;
      pours.push_back({move.from, move.to});
      real = after;
      found = true;
      return false;
    });
    if (!found) return false;
  }
  return true;
}

class Search {
 public:
  Search(const BottleRow& sorted, int n, const Colors& needed, const SearchLimits& limits, ProvenStates* proven)
      : sorted_(sorted), n_(n), bound_(needed), limits_(limits), proven_(proven) {}

  // Solved with the positions after the start up to the win in `path`, Unsolvable, or GaveUp.
  Solution::Outcome Run(std::vector<BoardKey>& path, std::uint64_t& expanded);

 private:
  // Open nodes by f, and within one f by h: of equal f the deepest goes first, so the last
  // layer reaches a win along the first line that leads to one.
  void Push(std::uint32_t id) {
    const std::size_t f = std::size_t{nodes_[id].g} + nodes_[id].h;
    if (open_.size() <= f) open_.resize(f + 1);
    auto& layer = open_[f];
    const std::size_t h = nodes_[id].h;
    if (layer.size() <= h) layer.resize(h + 1);
    layer[h].push_back(id);
    if (f == layerF_) lowestH_ = std::min(lowestH_, h);
  }
  // The next open node of layer f, or nothing once the layer is empty.
  std::optional<std::uint32_t> Pop(std::size_t f) {
    auto& layer = open_[f];
    while (lowestH_ < layer.size() && layer[lowestH_].empty()) ++lowestH_;
    if (lowestH_ == layer.size()) return std::nullopt;
    const std::uint32_t id = layer[lowestH_].back();
    layer[lowestH_].pop_back();
    return id;
  }
  // Expands one node; false once a win as short as `f` is known.
  bool Expand(std::uint32_t id, std::size_t f);
  void Offer(std::uint32_t parent, const BoardKey& key, int cost, int tail);
  bool Reconstruct(std::vector<BoardKey>& path) const;

  BottleRow sorted_;
  int n_;
  Bound bound_;
  const SearchLimits& limits_;
  ProvenStates* proven_;

  std::vector<Node> nodes_;
  PositionTable table_;
  std::vector<std::vector<std::vector<std::uint32_t>>> open_;
  std::size_t layerF_ = 0;   // the layer being expanded
  std::size_t lowestH_ = 0;  // no open node of that layer has a lower h

  // The shortest win known so far: through node `bestParent_` to `bestKey_`, then `bestTail_`
  // proven pours.
  int best_ = std::numeric_limits<int>::max();
  std::uint32_t bestParent_ = 0;
  BoardKey bestKey_;
  int bestTail_ = 0;
};

void Search::Offer(std::uint32_t parent, const BoardKey& key, int cost, int tail) {
  if (cost >= best_) return;
  best_ = cost;
  bestParent_ = parent;
  bestKey_ = key;
  bestTail_ = tail;
}

bool Search::Expand(std::uint32_t id, std::size_t f) {
  const Node here = nodes_[id];
  const BottleRow& row = here.key.codes;
  Colors bottoms{};
  for (int i = 0; i < n_; ++i) {
    const BottleCode code = row[static_cast<std::size_t>(i)];
    if (code) ++bottoms[static_cast<std::size_t>(BottleCodes::Of(code).bottomColor)];
  }
  auto settledChange = [&](int color, int delta) {
    const int b = bottoms[static_cast<std::size_t>(color)], need = bound_.Needed(color);
    return std::min(b + delta, need) - std::min(b, need);
  };
  const int g = here.g + 1;
  bool done = false;
  ForEachMove(row, n_, true, [&](const Move& move, const BottleCodes::Facts& src, const BottleCodes::Facts& dst) {
    int settled = 0;
    if (move.fromCode == 0) settled += settledChange(src.bottomColor, -1);
    if (dst.size == 0) settled += settledChange(src.topColor, +1);
    // The source loses its top band when all of it moves; an empty target gains one.
    const int h = here.h - (move.count == src.topCount ? 1 : 0) + (dst.size == 0 ? 1 : 0) - settled;
    const BoardKey key = KeyAfter(row, n_, move);
    if (h == 0) {
      Offer(id, key, g, 0);
    } else if (const auto known = proven_ ? proven_->Find(key) : std::nullopt) {
      if (*known == ProvenStates::kNeverWon) return true;  // no win lies beyond it
      Offer(id, key, g + *known, *known);
    } else {
      const auto nextId = static_cast<std::uint32_t>(nodes_.size());
      const auto [slot, inserted] =
          table_.Insert(key, key.Hash(), nextId, [this](std::uint32_t i) -> const BoardKey& { return nodes_[i].key; });
      if (inserted) {
        nodes_.push_back({key, id, static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(h), false});
        Push(nextId);
      } else if (Node& seen = nodes_[slot]; !seen.closed && g < seen.g) {
        seen.parent = id;
        seen.g = static_cast<std::uint8_t>(g);
        Push(slot);
      }
      return true;
    }
    // A win no pour can shorten ends the search.
    done = static_cast<std::size_t>(best_) <= f;
    return !done;
  });
  return !done;
}

Solution::Outcome Search::Run(std::vector<BoardKey>& path, std::uint64_t& expanded) {
  const BoardKey start = BoardKey::Of(sorted_, n_);
  nodes_.push_back({start, 0, 0, static_cast<std::uint8_t>(bound_.Of(sorted_, n_)), false});
  table_.Insert(start, start.Hash(), 0, [this](std::uint32_t i) -> const BoardKey& { return nodes_[i].key; });
  Push(0);
  for (std::size_t f = 0; f < open_.size() && static_cast<std::size_t>(best_) > f; ++f) {
    layerF_ = f;
    lowestH_ = 0;
    while (const auto next = Pop(f)) {
      const std::uint32_t id = *next;
      Node& node = nodes_[id];
      if (node.closed || std::size_t{node.g} + node.h != f) continue;  // stale entry
      if ((limits_.maxExpanded && expanded >= limits_.maxExpanded) ||
          (expanded % 1024 == 0 && limits_.stop.stop_requested())) {
        return Solution::Outcome::GaveUp;
      }
      node.closed = true;
      ++expanded;
      if (!Expand(id, f)) break;
    }
  }
  if (best_ == std::numeric_limits<int>::max()) {
    if (proven_) {
      for (const Node& node : nodes_) proven_->Add(node.key, ProvenStates::kNeverWon);
    }
    return Solution::Outcome::Unsolvable;
  }
  return Reconstruct(path) ? Solution::Outcome::Solved : Solution::Outcome::GaveUp;
}

bool Search::Reconstruct(std::vector<BoardKey>& path) const {
  for (std::uint32_t id = bestParent_; id != 0; id = nodes_[id].parent) path.push_back(nodes_[id].key);
  std::reverse(path.begin(), path.end());
  path.push_back(bestKey_);
  for (int left = bestTail_; left > 0; --left) {
    const auto next = NextOnProvenWin(path.back(), left, *proven_);
    if (!next) return false;
    path.push_back(*next);
  }
  return true;
}

}  // namespace

Solution Solver::Solve(std::span<const std::vector<int>> bottles, const SearchLimits& limits, ProvenStates* proven) {
  Solution result;
  const int n = static_cast<int>(bottles.size());
  if (n > kMaxBottles) return result;
  BottleRow real{};
  Colors units{};
  for (int i = 0; i < n; ++i) {
    const auto& colors = bottles[static_cast<std::size_t>(i)];
    if (colors.size() > static_cast<std::size_t>(PourRules::kCapacity)) return result;
    for (int c : colors) {
      if (c < 0 || c >= BottleCodes::kMaxColors) return result;
      ++units[static_cast<std::size_t>(c)];
    }
    real[static_cast<std::size_t>(i)] = BottleCodes::Encode(colors);
  }
  Colors needed{};
  for (std::size_t c = 0; c < units.size(); ++c) {
    if (units[c] % PourRules::kCapacity != 0) {
      result.outcome = Solution::Outcome::Unsolvable;  // that colour can never fill its bottles
      return result;
    }
    needed[c] = units[c] / PourRules::kCapacity;
  }

  BottleRow sorted = real;
  std::sort(sorted.begin(), sorted.begin() + n);
  const BoardKey start = BoardKey::Of(sorted, n);
  std::vector<BoardKey> path;
  if (IsWon(sorted, n)) {
    result.outcome = Solution::Outcome::Solved;
    return result;
  }
  if (const auto known = proven ? proven->Find(start) : std::nullopt) {
    if (*known == ProvenStates::kNeverWon) {
      result.outcome = Solution::Outcome::Unsolvable;
      return result;
    }
    for (BoardKey at = start; static_cast<int>(path.size()) < *known;) {
      const auto next = NextOnProvenWin(at, *known - static_cast<int>(path.size()), *proven);
      if (!next) return result;
      path.push_back(at = *next);
    }
    result.outcome = Solution::Outcome::Solved;
  } else {
    Search search(sorted, n, needed, limits, proven);
    result.outcome = search.Run(path, result.expanded);
    if (result.outcome != Solution::Outcome::Solved) return result;
    if (proven) {
      proven->Add(start, static_cast<std::uint8_t>(path.size()));
      for (std::size_t i = 0; i + 1 < path.size(); ++i) proven->Add(path[i], static_cast<std::uint8_t>(path.size() - 1 - i));
    }
  }
  if (!PoursAlong(real, n, path, result.pours)) {
    result.outcome = Solution::Outcome::GaveUp;
    result.pours.clear();
  }
  return result;
}

Solution Solver::Solve(const Level& level, std::uint64_t maxExpanded) {
  std::vector<std::vector<int>> bottles;
  bottles.reserve(level.bottles.size());
  for (const LevelBottle& bottle : level.bottles) bottles.push_back(bottle.colorIndexs);
  SearchLimits limits;
  limits.maxExpanded = maxExpanded;
  return Solve(bottles, limits);
}

}  // namespace Water

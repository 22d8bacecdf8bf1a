#pragma once
// Positions whose outcome a search has proven, kept between searches: how many pours a shortest
// win from each takes (the positions along a solution found), or that no win is reachable (every
// position an exhausted search met). The hint and the dead-end check share one, so a board one
// of them has settled is answered by the other at once. Positions are keyed without bottle
// order, so they hold for any level. Not thread-safe: one worker uses it.
#include "game/solver/BoardKey.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Water {

class ProvenStates {
 public:
  static constexpr std::uint8_t kNeverWon = 0xFF;

  // At most `capacity` positions; a full store forgets everything and starts again.
  explicit ProvenStates(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  // Pours of a shortest win from `key` (0: won), kNeverWon, or nothing when unknown.
  std::optional<std::uint8_t> Find(const BoardKey& key) const;
  void Add(const BoardKey& key, std::uint8_t pours);
  std::size_t Size() const { return used_; }
  void Clear();

  static constexpr std::size_t kDefaultCapacity = 1u << 18;

 private:
  struct Slot {
    BoardKey key;
    std::uint8_t pours = 0;
    bool used = false;
  };
  void Grow();

  std::size_t capacity_;
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace Water

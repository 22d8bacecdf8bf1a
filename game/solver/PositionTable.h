#pragma once
// Open-addressing set of the search's positions: each slot holds a node number and part of its
// key's hash; the keys themselves stay in the search's node list, which `keyOf` reads.
#include "game/solver/BoardKey.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Water {

class PositionTable {
 public:
  PositionTable() : slots_(1024, kEmpty) {}

  // The node number stored for `key`, and whether `id` was stored just now because it was new.
  template <typename KeyOf>
  std::pair<std::uint32_t, bool> Insert(const BoardKey& key, std::uint64_t hash, std::uint32_t id, KeyOf&& keyOf) {
    if (2 * (used_ + 1) > slots_.size()) Grow(keyOf);
    const std::size_t mask = slots_.size() - 1;
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const std::uint64_t slot = slots_[i];
      if (slot == kEmpty) {
        slots_[i] = (std::uint64_t{tag} << 32) | id;
        ++used_;
        return {id, true};
      }
      const auto seen = static_cast<std::uint32_t>(slot);
      if (static_cast<std::uint32_t>(slot >> 32) == tag && keyOf(seen) == key) return {seen, false};
    }
  }

 private:
  static constexpr std::uint64_t kEmpty = UINT64_MAX;

  template <typename KeyOf>
  void Grow(KeyOf& keyOf) {
    std::vector<std::uint64_t> old(slots_.size() * 2, kEmpty);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint64_t slot : old) {
      if (slot == kEmpty) continue;
      std::size_t i = keyOf(static_cast<std::uint32_t>(slot)).Hash() & mask;
      while (slots_[i] != kEmpty) i = (i + 1) & mask;
      slots_[i] = slot;
    }
  }

  std::vector<std::uint64_t> slots_;
  std::size_t used_ = 0;
};

}  // namespace Water

/*
 * Finds or adds a position by linear probing in a table whose size stays a power of two, which
 * lets a mask replace the modulo.
 */
#include "tools/levels/PositionTable.h"

namespace levels {

PositionTable::PositionTable() : slots_(1024, Slot{{}, kEmpty}) {}

std::uint64_t PositionTable::Hash(const PositionKey& key) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (std::uint64_t w : key.words) {
    h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
  }
  return h ^ (h >> 31);
}

// `id` must not be kEmpty, which marks a free slot. A known key keeps its first id and `id` is
// dropped.
std::pair<std::uint32_t, bool> PositionTable::Insert(const PositionKey& key, std::uint32_t id) {
  // Keeps at least half the slots free, so the probe loop always meets an empty one and ends: 512
  // keys fit in 1024 slots, and the next call doubles them.
  if (2 * (used_ + 1) > slots_.size()) Grow();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.id == kEmpty) {
      slot = {key, id};
      ++used_;
      return {id, true};
    }
    if (slot.key == key) return {slot.id, false};
  }
}

void PositionTable::Grow() {
  std::vector<Slot> old(slots_.size() * 2, Slot{{}, kEmpty});
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  // Stored keys are distinct, so reinserting needs no comparison, only the next free slot under
  // the new mask.
  for (const Slot& slot : old) {
    if (slot.id == kEmpty) continue;
    std::size_t i = Hash(slot.key) & mask;
    while (slots_[i].id != kEmpty) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace levels

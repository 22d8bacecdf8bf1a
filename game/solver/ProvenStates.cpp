/*
 * Keeps outcomes in a hash table with linear probing. Entries are never removed singly, so an
 * unused slot proves a key absent. Growing before the table is over half full keeps such a slot in
 * reach of every walk.
 */
#include "game/solver/ProvenStates.h"

namespace Water {

std::optional<std::uint8_t> ProvenStates::Find(const BoardKey& key) const {
  if (slots_.empty()) return std::nullopt;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = key.Hash() & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (!slot.used) return std::nullopt;
    if (slot.key == key) return slot.pours;
  }
}

void ProvenStates::Add(const BoardKey& key, std::uint8_t pours) {
  if (used_ >= capacity_) Clear();
  // Also creates the first 256 slots; at that size the 129th entry doubles them.
  if (2 * (used_ + 1) > slots_.size()) Grow();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = key.Hash() & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (!slot.used) {
      slot = {key, pours, true};
      ++used_;
      return;
    }
    if (slot.key == key) {
      slot.pours = pours;
      return;
    }
  }
}

void ProvenStates::Clear() {
  slots_.clear();
  used_ = 0;
}

void ProvenStates::Grow() {
  // Sizes stay powers of two, which masking the hash relies on.
  std::vector<Slot> old(slots_.empty() ? 256 : slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.used) continue;
    std::size_t i = slot.key.Hash() & mask;
    while (slots_[i].used) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace Water

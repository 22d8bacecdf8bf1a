#pragma once
// A position with its bottle order forgotten: the bottle codes in ascending order, the places
// past the last bottle filled with kNoBottle so that boards of different bottle counts differ.
// Two boards share a key exactly when one is the other with its bottles reordered.
#include "game/solver/BottleCode.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Water {

// The bottles of one position, in some order.
inline constexpr int kMaxSearchBottles = 16;
using BottleRow = std::array<BottleCode, kMaxSearchBottles>;

struct BoardKey {
  // No bottle packs to this: its bottom unit is empty under a unit of colour 14.
  static constexpr BottleCode kNoBottle = 0x00F0;

  BottleRow codes;

  // `sorted` holds `n` codes in ascending order.
  static BoardKey Of(const BottleRow& sorted, int n);
  // Sorts the first `n` codes of `row` and keys them.
  static BoardKey OfUnsorted(BottleRow row, int n);
  // How many bottles the position has.
  int Count() const;

  std::uint64_t Hash() const;
  bool operator==(const BoardKey&) const = default;
};

}  // namespace Water

/*
 * Builds, counts and hashes keys directly from the code array, so rows must be in ascending order
 * before Of keys them.
 */
#include "game/solver/BoardKey.h"

#include <algorithm>
#include <cstring>

namespace Water {

BoardKey BoardKey::Of(const BottleRow& sorted, int n) {
  BoardKey key{sorted};
  std::fill(key.codes.begin() + n, key.codes.end(), kNoBottle);
  return key;
}

BoardKey BoardKey::OfUnsorted(BottleRow row, int n) {
  std::sort(row.begin(), row.begin() + n);
  return Of(row, n);
}

int BoardKey::Count() const {
  // With all 16 places taken no kNoBottle is found, and the end of the array gives 16.
  return static_cast<int>(std::find(codes.begin(), codes.end(), kNoBottle) - codes.begin());
}

std::uint64_t BoardKey::Hash() const {
  // Four 16-bit codes fill each word.
  std::array<std::uint64_t, kMaxSearchBottles / 4> words;
  std::memcpy(words.data(), codes.data(), sizeof words);
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (std::uint64_t w : words) {
    h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
  }
  return h ^ (h >> 31);
}

}  // namespace Water

#pragma once
// Makes level lists whose difficulty rises smoothly: the colour count climbs from 2 to the
// maximum over the first part of the list, and among several proven-solvable candidates each
// level takes one further up the difficulty order the further it is in the list.
#include "engine/core/Random.h"
#include "game/water/Level.h"

#include <cstdint>
#include <vector>

namespace levels {

struct GeneratorOptions {
  int count = 1;
  std::uint64_t seed = 1;
  int maxColors = 12;
  int emptyBottles = 2;
};

class Generator {
 public:
  // Colours of level `number` (from 1) in a list of `count`.
  static int ColorsFor(int number, int count, int maxColors);
  // Full bottles of `colors` shuffled colours, then `emptyBottles` empty ones.
  static Water::Level RandomLevel(int colors, int emptyBottles, engine::Random& random);
  // Every level is proven solvable and no two are the same up to bottle order and colour names.
  static std::vector<Water::Level> Generate(const GeneratorOptions& options);
};

}  // namespace levels

#pragma once
// Makes level lists that follow a difficulty curve: each level is drawn from random boards of the
// colour count and empty bottles its place asks for, and kept only once it is proven solvable,
// its shortest solution is within its band's range (as near the place's goal as the tries find)
// and no earlier level is the same up to bottle order and colour names.
#include "engine/core/Random.h"
#include "game/water/Level.h"
#include "tools/levels/DifficultyCurve.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace levels {

struct GeneratorOptions {
  int count = 0;                       // the first `count` levels of the curve; 0: all of them
  std::optional<std::uint64_t> seed;   // the curve's seed unless set
};

class Generator {
 public:
  static constexpr int kTries = 3000;                  // random boards drawn for one level at most
  static constexpr std::uint64_t kSearchBudget = 2'000'000;  // positions a proof may take

  // Full bottles of `colors` shuffled colours, then `emptyBottles` empty ones.
  static Water::Level RandomLevel(int colors, int emptyBottles, engine::Random& random);
  // Throws std::runtime_error naming the band when a level cannot be made within kTries: before
  // the list is made, each band's first and last levels are tried, so a curve that asks the
  // impossible fails at once.
  static std::vector<Water::Level> Generate(const DifficultyCurve& curve, const GeneratorOptions& options);
};

}  // namespace levels

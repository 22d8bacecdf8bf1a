#include "engine/core/Random.h"

namespace engine {
namespace {
// Fractions are drawn as k / kSteps with k in [0, kSteps], so both 0 and 1 can come out.
constexpr std::uint32_t kSteps = 1u << 24;
}  // namespace

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::Seed(std::uint64_t seed) { engine_.seed(seed); }

float Random::Value() {
  std::uniform_int_distribution<std::uint32_t> d(0, kSteps);
  return static_cast<float>(d(engine_)) / static_cast<float>(kSteps);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(engine_);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine

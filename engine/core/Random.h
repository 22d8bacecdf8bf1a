#pragma once
// The engine's seedable random generator.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = std::random_device{}());

  void Seed(std::uint64_t seed);
  // A uniform fraction in [0, 1], both ends included.
  float Value();
  // A uniform integer in [min, max); returns min when the range is empty.
  int Range(int min, int max);
  // A uniform float in [min, max], both ends included.
  float Range(float min, float max);

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine

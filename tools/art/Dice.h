#pragma once
// A small fixed generator, so that the pictures come out the same on every machine.
#include <cstdint>

namespace art {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  float Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<float>((z ^ (z >> 31)) >> 40) / static_cast<float>(1 << 24);
  }
  float Range(float a, float b) { return a + (b - a) * Next(); }

 private:
  std::uint64_t state_;
};

}  // namespace art

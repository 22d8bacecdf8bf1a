#pragma once
// The building blocks of the synthesiser: a seeded random source (the same clips on every
// machine), two-pole filters, and a stereo room reverb.
#include <array>
#include <cstdint>
#include <vector>

namespace Sound {

inline constexpr int kRate = 44100;
inline constexpr double kTwoPi = 6.283185307179586;

// xorshift64*: cheap, and the same sequence everywhere (unlike the standard distributions).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double Uniform();  // [0, 1)
  double Between(double low, double high) { return low + (high - low) * Uniform(); }
  double Noise() { return 2 * Uniform() - 1; }

 private:
  std::uint64_t state_;
};

// A biquad section with the usual audio-cookbook designs.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q);
  static Biquad HighPass(double hz, double q);
  static Biquad BandPass(double hz, double q);  // 0 dB at the centre
  static Biquad HighShelf(double hz, double q, double gainDb);

  double Process(double x);
  // Moves a low-, high- or band-pass to a new frequency, keeping its state (for sweeps).
  void Retune(double hz);

 private:
  enum class Kind { LowPass, HighPass, BandPass, HighShelf };
  Biquad(Kind kind, double hz, double q, double gainDb);
  void Design(double hz);

  Kind kind_;
  double q_, gainDb_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// A small, bright room (eight damped combs and four all-passes per side, the right side's delays
// a little longer for width). Processes interleaved stereo in place, mixing `wet` of the room in.
class Reverb {
 public:
  Reverb(double roomSize, double damping);
  void Process(std::vector<float>& stereo, double wet);

 private:
  struct Comb {
    std::vector<double> line;
    std::size_t at = 0;
    double low = 0;
  };
  struct AllPass {
    std::vector<double> line;
    std::size_t at = 0;
  };
  double Side(double x, std::array<Comb, 8>& combs, std::array<AllPass, 4>& passes);

  double feedback_, damping_;
  std::array<Comb, 8> combs_[2];
  std::array<AllPass, 4> passes_[2];
};

}  // namespace Sound

/*
 * Implements the sample-by-sample parts of the synthesiser: random numbers, filters and a reverb.
 * Filters and reverb keep state between samples, so samples must be fed in order and each separate
 * signal needs its own object.
 */
#include "Dsp.h"

#include <cmath>

namespace Sound {

double Rng::Uniform() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  // The shift leaves 53 bits, as many as a double holds exactly; scaling by 2 to the power -53
  // keeps the result below 1.
  return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
}

Biquad::Biquad(Kind kind, double hz, double q, double gainDb) : kind_(kind), q_(q), gainDb_(gainDb) { Design(hz); }

Biquad Biquad::LowPass(double hz, double q) { return Biquad(Kind::LowPass, hz, q, 0); }
Biquad Biquad::HighPass(double hz, double q) { return Biquad(Kind::HighPass, hz, q, 0); }
Biquad Biquad::BandPass(double hz, double q) { return Biquad(Kind::BandPass, hz, q, 0); }
Biquad Biquad::HighShelf(double hz, double q, double gainDb) { return Biquad(Kind::HighShelf, hz, q, gainDb); }

void Biquad::Retune(double hz) { Design(hz); }

// Replaces only the coefficients and leaves z1_ and z2_ alone, which lets Retune sweep without a
// restart. `hz` must stay between 0 and half of kRate: just above 22050, sin(w) and alpha turn
// negative and the filter becomes unstable.
void Biquad::Design(double hz) {
  const double w = kTwoPi * hz / kRate;
  const double c = std::cos(w);
  const double alpha = std::sin(w) / (2 * q_);
  double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
  switch (kind_) {
    case Kind::LowPass:
      b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
      a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
      break;
    case Kind::HighPass:
      b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
      a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
      break;
    case Kind::BandPass:
      b0 = alpha, b1 = 0, b2 = -alpha;
      a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
      break;
    case Kind::HighShelf: {
      // This is the square root of the shelf's gain: 20 dB gives about 3.16, and the treble rises
      // by its square, 10.
      const double a = std::pow(10, gainDb_ / 40);
      const double root = 2 * std::sqrt(a) * alpha;
      b0 = a * ((a + 1) + (a - 1) * c + root);
      b1 = -2 * a * ((a - 1) + (a + 1) * c);
      b2 = a * ((a + 1) + (a - 1) * c - root);
      a0 = (a + 1) - (a - 1) * c + root;
      a1 = 2 * ((a - 1) - (a + 1) * c);
      a2 = (a + 1) - (a - 1) * c - root;
      break;
    }
  }
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

double Biquad::Process(double x) {
  const double y = b0_ * x + z1_;
  // z1_ must be updated first, since it needs the z2_ of the previous sample.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return y;
}

namespace {
// Delay lengths in samples at 44.1 kHz (mutually prime-ish, as rooms are).
constexpr std::array<int, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kPasses{556, 441, 341, 225};
constexpr int kRightSpread = 23;
}  // namespace

// The feedback must stay below 1 for the room to die away: roomSize 0.5 gives 0.84 and 1 gives
// 0.98. The right side's first comb is 1116 + 23 = 1139 samples long.
Reverb::Reverb(double roomSize, double damping) : feedback_(0.7 + 0.28 * roomSize), damping_(damping) {
  for (int side = 0; side < 2; ++side) {
    for (std::size_t i = 0; i < kCombs.size(); ++i) combs_[side][i].line.assign(kCombs[i] + side * kRightSpread, 0);
    for (std::size_t i = 0; i < kPasses.size(); ++i) passes_[side][i].line.assign(kPasses[i] + side * kRightSpread, 0);
  }
}

double Reverb::Side(double x, std::array<Comb, 8>& combs, std::array<AllPass, 4>& passes) {
  double out = 0;
  for (Comb& comb : combs) {
    const double delayed = comb.line[comb.at];
    comb.low = delayed * (1 - damping_) + comb.low * damping_;
    // The old sample was read from this slot first, so the delay is the full line length.
    // Filtering inside the loop makes high tones fade faster on each round.
    comb.line[comb.at] = x + comb.low * feedback_;
    comb.at = (comb.at + 1) % comb.line.size();
    out += delayed;
  }
  for (AllPass& pass : passes) {
    const double delayed = pass.line[pass.at];
    pass.line[pass.at] = out + delayed * 0.5;
    pass.at = (pass.at + 1) % pass.line.size();
    out = delayed - out;
  }
  return out;
}

// Works within the given length, so a tail that outlasts the buffer is cut; leave silence at the
// end. Both sides are computed before either sample is overwritten.
void Reverb::Process(std::vector<float>& stereo, double wet) {
  constexpr double kInputGain = 0.015;  // eight combs add up
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const double in = (stereo[i] + stereo[i + 1]) * kInputGain;
    const double left = Side(in, combs_[0], passes_[0]);
    const double right = Side(in, combs_[1], passes_[1]);
    stereo[i] = static_cast<float>(stereo[i] * (1 - wet) + left * wet);
    stereo[i + 1] = static_cast<float>(stereo[i + 1] * (1 - wet) + right * wet);
  }
}

}  // namespace Sound

#pragma once
// What a listener would check with a meter: peak level, DC offset, loudness (K-weighted, the
// loudest 400 ms, as loudness meters show it) and, for loops, whether the end runs smoothly on
// into the start. All on interleaved stereo at kRate.
#include <cstdint>
#include <span>
#include <vector>

namespace Sound {

struct Clip;

struct Levels {
  double peak = 0;      // the largest magnitude, 1 = full scale
  double dc = 0;        // the mean of either channel, whichever is further from 0
  double loudness = 0;  // dB (full-scale K-weighted, as LUFS)
};
Levels Measure(std::span<const float> stereo);

// The step and the bend (second difference) where the end meets the start, against the largest
// of either in the 10 ms before the end and after the start: a click stands out from its
// neighbourhood however loud the music around it is.
struct Seam {
  double jump = 0, usualJump = 0;
  double bend = 0, usualBend = 0;
  bool Smooth() const { return jump <= usualJump && bend <= usualBend; }
};
Seam LoopSeam(std::span<const float> stereo);

// Decoded 16-bit samples in -1..1.
std::vector<float> FromPcm(std::span<const std::int16_t> samples);

// A mono clip as two equal channels; a stereo one as it is.
std::vector<float> AsStereo(const Clip& clip);

}  // namespace Sound

/*
 * Reduces interleaved stereo to the figures a meter would show. Measure takes peak and DC from the
 * raw samples, then loudness from K-weighted copies of both channels. LoopSeam works on the raw
 * samples too, treating the clip as a ring and comparing its join with the sound on both sides.
 * FromPcm and AsStereo convert decoded or mono samples into the float stereo these two expect.
 */
#include "Levels.h"

#include "Clip.h"
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace Sound {
namespace {

// The two K-weighting stages of loudness meters: a +4 dB shelf over 1.7 kHz (the head) and a
// 38 Hz high-pass.
std::vector<double> KWeighted(std::span<const float> stereo, int channel) {
  // Fresh filters on each call, because a biquad carries history and the two channels must not
  // share it.
  Biquad shelf = Biquad::HighShelf(1681.97, 0.7072, 4.0);
  Biquad high = Biquad::HighPass(38.135, 0.5003);
  std::vector<double> out;
  out.reserve(stereo.size() / 2);
  for (std::size_t i = channel; i < stereo.size(); i += 2) out.push_back(high.Process(shelf.Process(stereo[i])));
  return out;
}

}  // namespace

Levels Measure(std::span<const float> stereo) {
  Levels levels;
  const std::size_t frames = stereo.size() / 2;
  // Returns the defaults before anything is divided by the frame count.
  if (frames == 0) return levels;
  double sums[2] = {0, 0};
  for (std::size_t i = 0; i < stereo.size(); ++i) {
    levels.peak = std::max(levels.peak, static_cast<double>(std::fabs(stereo[i])));
    sums[i % 2] += stereo[i];
  }
  for (double sum : sums)
    if (std::fabs(sum / frames) > std::fabs(levels.dc)) levels.dc = sum / frames;

  // Mean square of both weighted channels over 400 ms windows every 100 ms (a shorter clip is one
  // window padded with silence).
  const std::vector<double> left = KWeighted(stereo, 0), right = KWeighted(stereo, 1);
  const std::size_t window = kRate * 4 / 10, hop = kRate / 10;
  double loudest = 0;
  // The start == 0 test lets a clip shorter than one window through once. One second of sound
  // gives starts at 0, 100 ... 600 ms, seven windows.
  for (std::size_t start = 0; start == 0 || start + window <= frames; start += hop) {
    double power = 0;
    for (std::size_t i = start; i < std::min(start + window, frames); ++i) power += left[i] * left[i] + right[i] * right[i];
    // Divides by the full window even when the clip is shorter, which is what pads it: a steady
    // 200 ms tone reads 3 dB lower than the same tone held for 400 ms.
    loudest = std::max(loudest, power / window);
  }
  levels.loudness = loudest > 0 ? -0.691 + 10 * std::log10(loudest) : -120;
  return levels;
}

Seam LoopSeam(std::span<const float> stereo) {
  Seam seam;
  const auto frames = static_cast<std::ptrdiff_t>(stereo.size() / 2);
  const std::ptrdiff_t around = kRate / 100;
  // Too short to have 10 ms on either side: all fields stay 0, which Smooth() accepts.
  if (frames < 2 * around + 2) return seam;
  for (int c = 0; c < 2; ++c) {
    // Adding frames before the modulo keeps negative indices valid: with 1000 frames, -1 reads
    // frame 999.
    auto at = [&](std::ptrdiff_t i) { return static_cast<double>(stereo[static_cast<std::size_t>((i + frames) % frames) * 2 + c]); };
    auto jump = [&](std::ptrdiff_t i) { return std::fabs(at(i + 1) - at(i)); };
    auto bend = [&](std::ptrdiff_t i) { return std::fabs(at(i + 1) - 2 * at(i) + at(i - 1)); };
    // Frame -1 is the last: the seam lies between -1 and 0.
    seam.jump = std::max(seam.jump, jump(-1));
    // A bend spans three frames, so two of them cross the seam: -2, -1, 0 and -1, 0, 1.
    seam.bend = std::max({seam.bend, bend(-1), bend(0)});
    for (std::ptrdiff_t i = 1; i <= around; ++i) {
      seam.usualJump = std::max({seam.usualJump, jump(i), jump(-1 - i)});
      seam.usualBend = std::max({seam.usualBend, bend(i), bend(-1 - i)});
    }
  }
  return seam;
}

std::vector<float> FromPcm(std::span<const std::int16_t> samples) {
  std::vector<float> out(samples.begin(), samples.end());
  for (float& s : out) s /= 32768.f;
  return out;
}

std::vector<float> AsStereo(const Clip& clip) {
  if (clip.channels == 2) return clip.samples;
  std::vector<float> stereo;
  stereo.reserve(clip.samples.size() * 2);
  for (float s : clip.samples) stereo.insert(stereo.end(), {s, s});
  return stereo;
}

}  // namespace Sound

/*
 * Finishes a generated clip in place: filter, then fade, then one gain for the whole clip. Each
 * step changes the level, so the measurement comes after the others.
 */
#include "Master.h"

#include "Dsp.h"
#include "Levels.h"

#include <cmath>

namespace Sound {

// The filter must keep the length, since a loop's second half is cut out by the clip's own size.
void Process(Clip& clip, const std::function<void(std::vector<float>&)>& filter) {
  if (!clip.loop) {
    filter(clip.samples);
    return;
  }
  std::vector<float> twice = clip.samples;
  twice.insert(twice.end(), clip.samples.begin(), clip.samples.end());
  filter(twice);
  clip.samples.assign(twice.begin() + static_cast<std::ptrdiff_t>(clip.samples.size()), twice.end());
}

void Master(Clip& clip, double loudness, double ceiling, double fadeOut) {
  Process(clip, [channels = clip.channels](std::vector<float>& samples) {
    for (int c = 0; c < channels; ++c) {
      Biquad dc = Biquad::HighPass(20, M_SQRT1_2);
      for (std::size_t i = c; i < samples.size(); i += channels) samples[i] = static_cast<float>(dc.Process(samples[i]));
    }
  });
  if (!clip.loop) {
    const std::size_t frames = clip.Frames();
    const auto fade = std::min(frames, static_cast<std::size_t>(fadeOut * kRate));
    for (std::size_t i = 0; i < fade; ++i) {
      // With i + 1 the last frame reaches exactly 0: a fade of 4 frames gives 0.85, 0.5, 0.15, 0.
      const double g = 0.5 + 0.5 * std::cos(M_PI * static_cast<double>(i + 1) / fade);
      for (int c = 0; c < clip.channels; ++c) clip.samples[(frames - fade + i) * clip.channels + c] *= static_cast<float>(g);
    }
  }
  const Levels levels = Measure(AsStereo(clip));
  if (levels.peak <= 0) return;
  // From -20 dB to -14 the gain is about 2, but a peak of 0.6 under a ceiling of 0.9 allows only
  // 1.5.
  const double gain = std::min(std::pow(10, (loudness - levels.loudness) / 20), ceiling / levels.peak);
  for (float& s : clip.samples) s = static_cast<float>(s * gain);
}

}  // namespace Sound

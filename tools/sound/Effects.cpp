#include "Effects.h"

#include "Dsp.h"
#include "Voice.h"

#include <cmath>

namespace Sound {
namespace {

// A resonating air bubble (Minnaert): a sine that swells in within a millisecond as the bubble
// forms, rises in pitch as it goes up and dies away at a rate set by its frequency (`damp` times
// that of a free bubble; a glug in a bottle's neck dies faster).
void AddBubble(Clip& clip, double start, double radiusMm, double level, double rise, double damp = 1) {
  const double f0 = 3260.0 / radiusMm;
  const double damping = damp * (0.043 * f0 + 0.0014 * std::pow(f0, 1.5));
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(7.0 / damping * kRate);
  double phase = 0;
  for (std::size_t i = 0; i < count && first + i < clip.Frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += kTwoPi * f0 * (1 + rise * damping * t) / kRate;
    const double swell = t < 0.0008 ? 0.5 - 0.5 * std::cos(M_PI * t / 0.0008) : 1;
    clip.samples[first + i] += static_cast<float>(level * swell * std::sin(phase) * std::exp(-damping * t));
  }
}

// Slow random motion between -1 and 1: noise through a low-pass at `hz`, renormalised.
std::vector<double> Wander(Rng& rng, std::size_t frames, double hz) {
  Biquad low = Biquad::LowPass(hz, M_SQRT1_2);
  std::vector<double> out(frames);
  double largest = 1e-9;
  for (double& v : out) {
    v = low.Process(rng.Noise());
    largest = std::max(largest, std::fabs(v));
  }
  for (double& v : out) v /= largest;
  return out;
}

}  // namespace

Clip Pour(const std::string& name, int variant) {
  struct Style {
    double smallest, largest;  // bubble radii in mm
    double perSecond;          // bubbles at full flow
    double glugEvery;          // seconds between glugs
    double streamHz;           // centre of the stream's hiss
  };
  static const Style styles[] = {{1.6, 4.0, 70, 0.11, 900}, {1.1, 2.8, 110, 0.16, 1300}, {2.2, 6.0, 45, 0.13, 650}};
  const Style& style = styles[(variant - 1) % 3];
  constexpr double kLength = 1.15;
  Clip clip = Silence(name, 1, kLength);
  Rng rng(static_cast<std::uint64_t>(variant) * 7919);
  // The flow opens in 60 ms, holds, and thins out over the last third.
  auto flow = [](double t) {
    if (t < 0.06) return t / 0.06;
    if (t < 0.75) return 1.0 - 0.15 * (t - 0.06) / 0.69;
    return std::max(0.0, 0.85 * (1 - (t - 0.75) / 0.35));
  };

  for (double t = rng.Between(0, 0.01); t < kLength - 0.1;) {
    const double radius = std::exp(rng.Between(std::log(style.smallest), std::log(style.largest)));
    AddBubble(clip, t, radius, 0.35 * std::pow(radius / style.largest, 0.7) * rng.Between(0.4, 1) * flow(t),
              rng.Between(0.05, 0.25));
    t += -std::log(1 - rng.Uniform()) / (style.perSecond * std::max(flow(t), 0.15));
  }
  for (double t = 0.03; t < 0.8; t += style.glugEvery * rng.Between(0.8, 1.25))
    AddBubble(clip, t, rng.Between(8.5, 15), 0.6 * flow(t), rng.Between(0.05, 0.12), 2.5);

  const std::size_t frames = clip.Frames();
  const std::vector<double> gurgle = Wander(rng, frames, 11), drift = Wander(rng, frames, 3);
  Biquad hiss = Biquad::BandPass(style.streamHz, 1.4);
  Biquad body = Biquad::LowPass(320, 0.9);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (i % 64 == 0) hiss.Retune(style.streamHz * (1 + 0.35 * drift[i]));
    const double noise = rng.Noise();
    const double stream = 0.10 * hiss.Process(noise) * (0.7 + 0.3 * gurgle[i]) + 0.05 * body.Process(noise) * (0.5 + 0.5 * gurgle[i]);
    clip.samples[i] += static_cast<float>(stream * flow(t));
  }
  Biquad high = Biquad::HighPass(90, M_SQRT1_2), low = Biquad::LowPass(7000, M_SQRT1_2);
  for (float& s : clip.samples) s = static_cast<float>(low.Process(high.Process(s)));
  return clip;
}

Clip Chime(const std::string& name) {
  // A struck glass bar: the fundamental, its octave and the bar's inharmonic overtones.
  const Timbre glass{{{1, 1, 1.1}, {2, 0.25, 0.45}, {2.76, 0.3, 0.35}, {5.40, 0.12, 0.15}, {8.93, 0.05, 0.07}}, 0.002, 0.3};
  Clip clip = Silence(name, 2, 1.6);
  const int notes[] = {84, 88, 91};  // C6 E6 G6
  for (int i = 0; i < 3; ++i) {
    AddNote(clip, glass, {0.065 * i, Pitch(notes[i]), 1.2, 0.3 + 0.05 * i, -0.3 + 0.3 * i});
    AddNote(clip, glass, {0.065 * i + 0.004, Pitch(notes[i]) * 1.003, 1.2, 0.08, 0.3 - 0.3 * i});  // a shimmer
  }
  Reverb room(0.5, 0.4);
  room.Process(clip.samples, 0.22);
  return clip;
}

Clip Click(const std::string& name) {
  Clip clip = Silence(name, 1, 0.09);
  Rng rng(17);
  Biquad tap = Biquad::BandPass(2600, 1.2);
  double body = 0, tip = 0;
  for (std::size_t i = 0; i < clip.Frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double attack = std::min(1.0, t / 0.0012);
    body += kTwoPi * (480 + 260 * std::exp(-t / 0.01)) / kRate;  // a tock that drops a little
    tip += kTwoPi * 1650 / kRate;
    const double value = 0.6 * std::sin(body) * std::exp(-t / 0.014) + 0.25 * std::sin(tip) * std::exp(-t / 0.005) +
                         0.2 * tap.Process(rng.Noise()) * std::exp(-t / 0.002);
    clip.samples[i] = static_cast<float>(value * attack);
  }
  Biquad soft = Biquad::LowPass(5000, M_SQRT1_2);
  for (float& s : clip.samples) s = static_cast<float>(soft.Process(s));
  return clip;
}

Clip Knock(const std::string& name) {
  Clip clip = Silence(name, 1, 0.26);
  Rng rng(41);
  Biquad thud = Biquad::LowPass(900, 0.8);
  // A knock and a softer, lower answer; each a sine whose pitch drops as it dies, with a puff of
  // low noise for the touch of glass on wood.
  struct Hit {
    double at, hz, level;
  };
  for (const Hit hit : {Hit{0, 330, 0.7}, Hit{0.1, 262, 0.5}}) {
    double phase = 0;
    const auto first = static_cast<std::size_t>(hit.at * kRate);
    for (std::size_t i = first; i < clip.Frames(); ++i) {
      const double t = static_cast<double>(i - first) / kRate;
      phase += kTwoPi * hit.hz * (1 + 0.25 * std::exp(-t / 0.012)) / kRate;
      const double attack = std::min(1.0, t / 0.002);
      const double value = std::sin(phase) * std::exp(-t / 0.035) + 0.3 * thud.Process(rng.Noise()) * std::exp(-t / 0.006);
      clip.samples[i] += static_cast<float>(hit.level * attack * value);
    }
  }
  Biquad soft = Biquad::LowPass(2400, M_SQRT1_2), high = Biquad::HighPass(70, M_SQRT1_2);
  for (float& s : clip.samples) s = static_cast<float>(soft.Process(high.Process(s)));
  return clip;
}

Clip Flourish(const std::string& name) {
  const Timbre pluck{{{1, 1, 0.9}, {2, 0.45, 0.45}, {3, 0.2, 0.25}, {4, 0.1, 0.15}, {2.76, 0.08, 0.2}}, 0.003, 0.25};
  const Timbre pad{{{1, 1}, {2, 0.3}, {3, 0.12}, {4, 0.05}}, 0.25, 0.9, 5, 0.003};
  const Timbre sparkle{{{1, 1, 0.35}, {2.76, 0.35, 0.12}, {5.40, 0.12, 0.06}}, 0.002, 0.2};
  Clip clip = Silence(name, 2, 2.9);
  const int run[] = {72, 76, 79, 84, 88, 91, 96};  // C5 up to C7
  for (int i = 0; i < 7; ++i)
    AddNote(clip, pluck, {0.075 * i, Pitch(run[i]), 0.5, 0.22, -0.6 + 0.2 * i});
  const double landing = 0.075 * 7;
  for (int midi : {60, 64, 67, 72}) AddNote(clip, pad, {landing, Pitch(midi), 1.1, 0.11, midi % 2 ? 0.4 : -0.4});
  AddNote(clip, pluck, {landing, Pitch(84), 1.0, 0.25, 0});
  Rng rng(29);
  const int scale[] = {84, 86, 88, 91, 93, 96, 98, 100};
  for (double t = landing + 0.1; t < landing + 1.3; t += rng.Between(0.06, 0.16))
    AddNote(clip, sparkle, {t, Pitch(scale[static_cast<int>(rng.Uniform() * 8)]), 0.3, rng.Between(0.04, 0.09), rng.Noise()});
  Reverb room(0.7, 0.35);
  room.Process(clip.samples, 0.28);
  return clip;
}

}  // namespace Sound

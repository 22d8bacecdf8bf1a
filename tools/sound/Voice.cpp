/*
 * Synthesises notes by summing sines straight into a clip. Silence allocates the zeroed samples,
 * and AddNote then adds to whatever is there, so notes overlap freely and their sum may exceed
 * full scale until the clip is scaled.
 */
#include "Voice.h"

#include "Dsp.h"

#include <cmath>

namespace Sound {

Clip Silence(std::string name, int channels, double seconds) {
  Clip clip;
  clip.name = std::move(name);
  clip.channels = channels;
  // Rounds to whole frames before multiplying by the channels, so no frame is left incomplete.
  clip.samples.assign(static_cast<std::size_t>(std::lround(seconds * kRate)) * channels, 0.f);
  return clip;
}

double Pitch(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

namespace {

// Raised-cosine attack, flat through the note, raised-cosine release.
double Envelope(const Timbre& timbre, double length, double t) {
  // A release of 1.1 s is at half level 0.55 s after the note's length.
  if (t < timbre.attack) return 0.5 - 0.5 * std::cos(M_PI * t / timbre.attack);
  if (t < length) return 1;
  const double r = (t - length) / timbre.release;
  return r >= 1 ? 0 : 0.5 + 0.5 * std::cos(M_PI * r);
}

}  // namespace

void AddNote(Clip& clip, const Timbre& timbre, const Note& note) {
  const auto frames = static_cast<long long>(clip.Frames());
  const long long first = std::llround(note.start * kRate);
  const auto count = static_cast<long long>(std::ceil((note.length + timbre.release) * kRate));
  const double theta = (note.pan + 1) * M_PI / 4;
  // Equal-power panning scaled so that the centre gives 1 on both sides; hard left gives 1.41 and
  // 0.
  const double gains[2] = {clip.channels == 2 ? std::cos(theta) * M_SQRT2 : 1, std::sin(theta) * M_SQRT2};
  std::vector<double> phases(timbre.partials.size(), 0);
  double vibrato = 0;
  for (long long i = 0; i < count; ++i) {
    const long long at = first + i;
    if (at >= frames && !clip.loop) break;
    const double t = static_cast<double>(i) / kRate;
    const double bend = 1 + timbre.vibratoDepth * std::sin(vibrato) * std::min(1.0, t / 0.4);
    vibrato += kTwoPi * timbre.vibratoHz / kRate;
    double value = 0;
    for (std::size_t p = 0; p < timbre.partials.size(); ++p) {
      const Partial& partial = timbre.partials[p];
      const double hz = note.hz * partial.ratio * bend;
      // Skips partials close to half the sample rate, above which they would fold back as false
      // tones.
      if (hz >= kRate * 0.45) continue;
      // Adding up the phase lets vibrato change the frequency without a jump in the wave.
      phases[p] += kTwoPi * hz / kRate;
      value += partial.level * std::sin(phases[p]) * (partial.decay > 0 ? std::exp(-t / partial.decay) : 1);
    }
    // Comes after the phases advance, so a note starting before the clip enters mid-wave.
    if (at < 0 && !clip.loop) continue;
    value *= note.gain * Envelope(timbre, note.length, t);
    const auto frame = static_cast<std::size_t>((at % frames + frames) % frames);
    for (int c = 0; c < clip.channels; ++c)
      clip.samples[frame * clip.channels + c] += static_cast<float>(value * gains[c]);
  }
}

}  // namespace Sound

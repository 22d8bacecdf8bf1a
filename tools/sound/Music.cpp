#include "Music.h"

#include "Dsp.h"
#include "Master.h"
#include "Voice.h"

#include <array>

namespace Sound {
namespace {

constexpr double kBeat = 0.75;  // 80 beats a minute
constexpr double kBar = 4 * kBeat;

struct Chord {
  int bass;
  std::array<int, 3> tones;  // voiced close around middle C
};

constexpr Chord kChords[] = {
    {36, {60, 64, 67}},  // C
    {47, {59, 62, 67}},  // G/B
    {45, {60, 64, 69}},  // Am
    {43, {59, 64, 67}},  // Em/G
    {41, {60, 65, 69}},  // F
    {40, {60, 64, 67}},  // C/E
    {41, {60, 65, 69}},  // F
    {43, {59, 62, 67}},  // G
    {45, {60, 64, 69}},  // Am
    {41, {60, 65, 69}},  // F
    {48, {60, 64, 67}},  // C
    {43, {59, 62, 67}},  // G
};

struct TuneNote {
  int midi;
  double beats;
};

// One list per bar, four beats each.
const std::vector<std::vector<TuneNote>> kTune = {
    {{76, 1.5}, {74, 0.5}, {72, 1}, {67, 1}},  // E D C G
    {{74, 1.5}, {72, 0.5}, {71, 2}},           // D C B
    {{72, 1}, {76, 1}, {81, 1.5}, {79, 0.5}},  // C E A G
    {{79, 1}, {76, 1}, {71, 2}},               // G E B
    {{69, 1}, {72, 1}, {77, 1.5}, {76, 0.5}},  // A C F E
    {{76, 1}, {72, 1}, {67, 2}},               // E C G
    {{69, 1}, {72, 1}, {74, 1}, {77, 1}},      // A C D F
    {{74, 2}, {67, 1}, {71, 1}},               // D G B
    {{72, 1.5}, {71, 0.5}, {69, 1}, {76, 1}},  // C B A E
    {{77, 1.5}, {76, 0.5}, {72, 2}},           // F E C
    {{76, 1}, {79, 1}, {76, 1}, {72, 1}},      // E G E C
    {{74, 2}, {71, 1}, {74, 1}},               // D B D
};

const Timbre kPad{{{1, 1}, {2, 0.35}, {3, 0.15}, {4, 0.07}, {5, 0.03}}, 0.6, 1.1};
const Timbre kHarp{{{1, 1, 1.1}, {2, 0.5, 0.5}, {3, 0.22, 0.3}, {4, 0.1, 0.2}, {5, 0.05, 0.12}}, 0.004, 0.3};
const Timbre kBass{{{1, 1, 1.8}, {2, 0.35, 0.9}, {3, 0.12, 0.5}}, 0.03, 0.25};
const Timbre kFlute{{{1, 1}, {2, 0.22}, {3, 0.07}, {4, 0.02}}, 0.06, 0.4, 4.8, 0.004};

}  // namespace

Clip Music(const std::string& name) {
  constexpr int kBars = sizeof(kChords) / sizeof(kChords[0]);
  Clip clip = Silence(name, 2, kBars * kBar);
  clip.loop = true;
  Rng rng(80);
  auto human = [&rng] { return rng.Between(-0.008, 0.008); };

  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar];
    const double at = bar * kBar;
    for (int tone : chord.tones) {
      AddNote(clip, kPad, {at, Pitch(tone) * 0.9975, kBar - 0.3, 0.05, -0.7});
      AddNote(clip, kPad, {at, Pitch(tone) * 1.0025, kBar - 0.3, 0.05, 0.7});
    }
    for (int half = 0; half < 2; ++half)
      AddNote(clip, kBass, {at + half * 2 * kBeat + human(), Pitch(chord.bass + 12 * (chord.bass < 40)), 1.3, 0.16, 0});
    const int arpeggio[] = {chord.tones[0], chord.tones[1], chord.tones[2], chord.tones[1],
                            chord.tones[0] + 12, chord.tones[2], chord.tones[1], chord.tones[2]};
    for (int eighth = 0; eighth < 8; ++eighth)
      AddNote(clip, kHarp, {at + eighth * kBeat / 2 + human(), Pitch(arpeggio[eighth]), 0.3, rng.Between(0.075, 0.1), -0.35});
    double beat = 0;
    for (const TuneNote& note : kTune[static_cast<std::size_t>(bar)]) {
      AddNote(clip, kFlute, {at + beat * kBeat + human(), Pitch(note.midi), note.beats * kBeat - 0.12, 0.15, 0.2});
      beat += note.beats;
    }
  }
  Process(clip, [](std::vector<float>& samples) { Reverb(0.75, 0.45).Process(samples, 0.3); });
  return clip;
}

}  // namespace Sound

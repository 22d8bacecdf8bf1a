#pragma once
// Additive notes: a timbre is a set of partials (frequency ratio, level, decay) under one
// envelope (attack, the note's length, release) with an optional vibrato. Bells, plucks, pads and
// the bass are all timbres.
#include "Clip.h"

#include <vector>

namespace Sound {

struct Partial {
  double ratio;
  double level;
  double decay = 0;  // seconds for the partial to fall to 1/e; 0 holds it for the note's length
};

struct Timbre {
  std::vector<Partial> partials;
  double attack = 0.005;  // seconds
  double release = 0.1;   // seconds after the note's length
  double vibratoHz = 0;
  double vibratoDepth = 0;  // in fractions of the frequency
};

struct Note {
  double start;    // seconds into the clip
  double hz;
  double length;   // seconds before the release
  double gain;
  double pan = 0;  // -1 left .. 1 right (stereo clips only)
};

// Adds the note to `clip`; samples past the clip's end wrap round to its start when the clip loops
// and are dropped otherwise.
void AddNote(Clip& clip, const Timbre& timbre, const Note& note);

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double Pitch(int midi);

}  // namespace Sound

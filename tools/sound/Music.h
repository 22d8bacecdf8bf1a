#pragma once
// The background music: a calm loop in C major.
#include "Clip.h"

#include <string>

namespace Sound {

// Twelve bars at 80 beats a minute (36 s) over the descending bass of a canon (C G/B Am Em/G F C/E
// F G), then Am F C G back to the start: soft pads, a harp arpeggio, a round bass and a flute-like
// tune. Every note that rings past the end is heard at the start, so the loop has no seam.
Clip Music(const std::string& name);

}  // namespace Sound

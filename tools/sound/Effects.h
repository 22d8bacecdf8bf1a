#pragma once
// The game's sound effects, each made from nothing but code and a seed.
#include "Clip.h"

#include <string>

namespace Sound {

// Water poured from one bottle into another: a stream of small rising bubbles over filtered,
// gurgling noise, with the low glugs of air entering the bottle. Variants 1 to 3 differ in
// bubble sizes, density and glugs.
Clip Pour(const std::string& name, int variant);
// Three glassy notes rising through a major chord, ringing in a small room: a bottle is full.
Clip Chime(const std::string& name);
// A short, soft wooden tock for a button.
Clip Click(const std::string& name);
// Two low, muffled knocks falling a little in pitch: a pour the target does not take.
Clip Knock(const std::string& name);
// A bright run up two octaves of a major chord, landing on the chord with sparkles: a level won.
Clip Flourish(const std::string& name);

}  // namespace Sound

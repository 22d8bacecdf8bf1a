#pragma once
// Every clip the game ships, with how it is made and mastered.
#include "Clip.h"

#include <functional>
#include <string>
#include <vector>

namespace Sound {

struct Recipe {
  std::string name;  // the file's name without ".ogg", and the clip's resource name
  std::string what;
  std::function<Clip(const std::string& name)> make;
  double loudness;  // dB, as Levels measures it
  float quality;    // Vorbis quality
  bool loop = false;  // the game plays it looping, so its end must run on into its start
};

const std::vector<Recipe>& Catalog();
// The recipe of that name, or null.
const Recipe* FindRecipe(const std::string& name);

// Peaks stay 1 dB under full scale, so that decoding never clips.
inline constexpr double kCeiling = 0.891;

}  // namespace Sound

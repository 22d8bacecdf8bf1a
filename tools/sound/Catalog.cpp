/*
 * Holds the table of the game's sounds, tying each clip name to the function that makes it and its
 * mastering settings, and looks entries up by exact name.
 */
#include "Catalog.h"

#include "Effects.h"
#include "Music.h"

namespace Sound {

const std::vector<Recipe>& Catalog() {
  // Built once and never changed, so pointers from FindRecipe stay valid. The lambdas fix Pour's
  // variant, because `make` takes only a name.
  static const std::vector<Recipe> recipes = {
      {"Pour_1", "a pour: medium bubbles and glugs", [](const std::string& n) { return Pour(n, 1); }, -18, 0.7f},
      {"Pour_2", "a pour: small, bright bubbles", [](const std::string& n) { return Pour(n, 2); }, -18, 0.7f},
      {"Pour_3", "a pour: large bubbles and deep glugs", [](const std::string& n) { return Pour(n, 3); }, -18, 0.7f},
      {"BottleComplete", "a bottle is full: a bright glass chime", Chime, -18, 0.7f},
      {"Click", "a button: a soft tock", Click, -24, 0.7f},
      {"Invalid", "a pour the target does not take: two soft, low knocks", Knock, -26, 0.7f},
      {"Win", "a level is won: a rising flourish", Flourish, -18, 0.7f},
      {"Music", "the background music, looping", Music, -20, 1.0f, true},
  };
  return recipes;
}

const Recipe* FindRecipe(const std::string& name) {
  for (const Recipe& recipe : Catalog())
    if (recipe.name == name) return &recipe;
  return nullptr;
}

}  // namespace Sound

#pragma once
// A key that two levels share exactly when one is the other with its bottles reordered and its
// colours renamed, so that a level list can be kept free of repeats.
#include "game/water/Level.h"

#include <string>

namespace levels {

class LevelCanon {
 public:
  static std::string Key(const Water::Level& level);
};

}  // namespace levels

#pragma once
// Texture coordinates (from the texture's top-left) at a rectangle's lower-left and upper-right
// corners; between them they run linearly.
#include "engine/core/Math.h"

namespace engine::ui {

struct UvRect {
  Vec2 lowerLeft{0, 1};
  Vec2 upperRight{1, 0};
  // The coordinates at fraction `f` of the rectangle (0..1 from its lower-left).
  Vec2 At(Vec2 f) const {
    return {lowerLeft.x + (upperRight.x - lowerLeft.x) * f.x, lowerLeft.y + (upperRight.y - lowerLeft.y) * f.y};
  }
};

}  // namespace engine::ui

#pragma once
// A rectangle in interface space: canvas units or screen pixels, from the lower-left, y up.
#include "engine/core/Math.h"

namespace engine::ui {

struct UiRect {
  Vec2 min, max;
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  UiRect Scaled(float factor) const { return {min * factor, max * factor}; }
};

}  // namespace engine::ui

#pragma once
// A rectangle in interface space: canvas units or screen pixels, from the lower-left, y up.
#include "engine/core/Math.h"

#include <algorithm>

namespace engine::ui {

struct UiRect {
  Vec2 min, max;
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  UiRect Scaled(float factor) const { return {min * factor, max * factor}; }
  UiRect Moved(Vec2 by) const { return {min + by, max + by}; }
  // The overlap of both; empty (max below min) when they do not meet.
  UiRect Intersect(const UiRect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace engine::ui

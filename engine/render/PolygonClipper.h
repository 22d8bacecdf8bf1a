#pragma once
// Cuts a convex polygon to a convex clip polygon (Sutherland-Hodgman), carrying texture
// coordinates along. Sprite masks use it: a mask is a union of convex pieces, and each sprite quad
// is clipped to each piece. Keeps its buffers between calls.
#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace engine::render {

struct ClipVertex {
  Vec2 position;
  Vec2 uv;
};

class PolygonClipper {
 public:
  // The part of `subject` inside `clip` (either winding); fewer than 3 vertices when they do not
  // overlap. The result is valid until the next call.
  std::span<const ClipVertex> Clip(std::span<const ClipVertex> subject, std::span<const Vec2> clip);

 private:
  std::vector<ClipVertex> a_;
  std::vector<ClipVertex> b_;
  std::vector<float> side_;  // signed distances to the current edge
};

// Twice the signed area: positive when counter-clockwise in a y-up frame.
float SignedArea2(std::span<const Vec2> polygon);

}  // namespace engine::render

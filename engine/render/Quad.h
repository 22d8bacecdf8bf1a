#pragma once
// A textured rectangle as backends draw it: a part of a texture (its texture coordinates from the
// texture's top-left, `uvMin` to `uvMax`) laid on four corners in backend pixels (top-left origin),
// given in the order of the part's top-left, top-right, bottom-right and bottom-left, and tinted by
// one colour. Upright, turned or scaled, the backend copies it as a rectangle where it can.
#include "engine/core/Math.h"

#include <array>

namespace engine::render {

struct Quad {
  std::array<Vec2, 4> corners;
  Vec2 uvMin{0, 0};
  Vec2 uvMax{1, 1};
  Color color;
  constexpr bool operator==(const Quad&) const = default;

  // The texture coordinates at corner `i`.
  constexpr Vec2 Uv(int i) const {
    return {i == 1 || i == 2 ? uvMax.x : uvMin.x, i >= 2 ? uvMax.y : uvMin.y};
  }
};

// A rectangle of backend pixels: what is drawn outside it is cut off.
struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const ClipRect&) const = default;
};

}  // namespace engine::render

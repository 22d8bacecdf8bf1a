/*
 * Carries a mask's shape from the node's space through the world to backend points, at the node's
 * depth, and hands it to the draw context with the sorting range. With neither pieces nor a
 * sprite, nothing is added.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/DrawContext.h"

#include <array>

namespace engine::render {

void SpriteMask::Draw(DrawContext& context) const {
  const Affine2D& world = context.NodeWorld();
  const float z = context.NodeZ();
  std::vector<Vec2> points;
  const auto add = [&](std::span<const Vec2> piece) {
    points.clear();
    for (Vec2 p : piece) {
      const Vec2 w = world.Apply(p);
      points.push_back(context.WorldToBackend({w.x, w.y, z}));
    }
    context.AddMaskPiece(backSortingOrder, frontSortingOrder, points);
  };
  if (!pieces.empty()) {
    for (const auto& piece : pieces) add(piece);
  } else if (sprite) {
    const Vec2 lo = sprite->Min();
    const Vec2 hi = lo + sprite->Size();
    // The corners go round the rectangle in order, which keeps the outline convex.
    const std::array<Vec2, 4> rect{lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}};
    add(rect);
  }
}

}  // namespace engine::render

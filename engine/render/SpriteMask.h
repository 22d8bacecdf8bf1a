#pragma once
// Clips the sprites that are visible inside masks and whose sorting order lies in
// (backSortingOrder, frontSortingOrder] to its shape: a union of convex polygons in the node's
// local space, moving with the node. Without pieces the shape is the sprite's rectangle.
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine::render {

class SpriteMask : public Drawable {
 public:
  SpriteMask() : Drawable(Kind::Mask) {}

  SpritePtr sprite;
  std::vector<std::vector<Vec2>> pieces;  // convex, either winding; should not overlap
  int frontSortingOrder = 0;
  int backSortingOrder = 0;

  // Adds this frame's shape to the context.
  void Draw(DrawContext& context) const override;
};

}  // namespace engine::render

#pragma once
// Draws a sprite at its node: tinted by `color`, ordered by `sortingOrder`. With a "Fill" material
// the top fraction "_U" of the sprite is hidden. A sprite that is visible inside masks is drawn
// only within the masks whose range covers its sorting order.
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine::render {

enum class MaskInteraction { None, VisibleInsideMask };

// An axis-aligned box in world x-y.
struct WorldBounds {
  Vec2 min, max;
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
};

class SpriteRenderer : public Drawable {
 public:
  SpriteRenderer() : Drawable(Kind::World) {}

  SpritePtr sprite;
  Color color;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;

  // The renderer's own material, created on first use (starts as a plain sprite material).
  Material& GetMaterial();
  const MaterialPtr& SharedMaterial() const { return material_; }
  void SetSharedMaterial(MaterialPtr material) { material_ = std::move(material); }

  // The sprite's four corners in the world, boxed; empty at the node without a sprite.
  WorldBounds Bounds() const;

  int SortingOrder() const override { return sortingOrder; }
  void Draw(DrawContext& context) const override;

 private:
  MaterialPtr material_;
};

}  // namespace engine::render

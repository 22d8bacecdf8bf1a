#pragma once
// A picture to draw: a pixel rectangle of a texture (origin at the texture's lower-left corner,
// y up, like world space), the pivot inside that rectangle (0..1) and pixels per world unit.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine::render {

struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

struct Sprite {
  TexturePtr texture;
  PixelRect rect;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;

  // Size in world units, and the lower-left corner relative to the pivot.
  Vec2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  Vec2 Min() const { return {-pivot.x * Size().x, -pivot.y * Size().y}; }

  // The whole texture, pivot at the centre.
  static std::shared_ptr<Sprite> FromTexture(const TexturePtr& texture, float pixelsPerUnit = 100);
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine::render

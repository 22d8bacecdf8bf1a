#pragma once
// A picture to draw: a pixel rectangle of a texture (origin at the texture's lower-left corner,
// y up, like world space), the pivot inside that rectangle (0..1), pixels per world unit, and the
// border that a nine-sliced interface image keeps unstretched.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine::render {

struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

// Texels from each edge of the sprite's rectangle.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
  TexturePtr texture;
  PixelRect rect;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  SpriteBorder border;

  // Size in world units, and the lower-left corner relative to the pivot.
  Vec2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  Vec2 Min() const { return {-pivot.x * Size().x, -pivot.y * Size().y}; }

  // The whole texture, pivot at the centre.
  static std::shared_ptr<Sprite> FromTexture(const TexturePtr& texture, float pixelsPerUnit = 100);
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine::render

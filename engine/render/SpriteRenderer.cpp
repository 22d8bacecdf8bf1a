/*
 * Places a sprite's rectangle in the world, either as one textured quad for the draw context or as
 * a bounding box. Drawing works out the texture coordinates, cuts the top off for a fill material,
 * then maps the corners through the node's transform to backend points. The box covers the full
 * rectangle, whatever the fill hides.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawContext.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine::render {

Material& SpriteRenderer::GetMaterial() {
  if (!material_) material_ = std::make_shared<Material>();
  return *material_;
}

WorldBounds SpriteRenderer::Bounds() const {
  const Node& node = GetNode();
  if (!sprite) {
    const Vec2 at = node.WorldPosition().XY();
    return {at, at};
  }
  const Affine2D world = node.WorldMatrix();
  const Vec2 lo = sprite->Min();
  const Vec2 hi = lo + sprite->Size();
  // Starts from a real corner, not from zero, so a sprite far from the origin does not stretch its
  // box back to it.
  WorldBounds box{world.Apply(lo), world.Apply(lo)};
  for (Vec2 corner : {Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}}) {
    const Vec2 p = world.Apply(corner);
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

void SpriteRenderer::Draw(DrawContext& context) const {
  if (!sprite || !sprite->texture || sprite->pixelsPerUnit <= 0) return;
  const Texture& texture = *sprite->texture;
  if (texture.Width() == 0 || texture.Height() == 0) return;

  const Vec2 lo = sprite->Min();
  const Vec2 size = sprite->Size();
  // Texture coordinates from the top-left; the sprite rectangle is measured from the bottom-left.
  const float tw = static_cast<float>(texture.Width());
  const float th = static_cast<float>(texture.Height());
  const PixelRect& r = sprite->rect;
  const float u0 = r.x / tw, u1 = (r.x + r.width) / tw;
  // The flip makes vBottom the larger value: in a texture 128 high, a rectangle at y 32 with
  // height 64 gives vBottom 0.75 and vTop 0.25.
  const float vBottom = 1 - r.y / th, vTop = 1 - (r.y + r.height) / th;

  float shown = 1;  // the fraction of the height shown, from the bottom
  if (material_ && material_->IsFill()) shown = 1 - std::clamp(material_->GetFloat(Material::kFillParameter), 0.f, 1.f);
  if (shown <= 0) return;
  const float top = lo.y + size.y * shown;
  // Cut by the same fraction as the height, so the picture is cropped, not squashed: with v from
  // 0.75 to 0.25 and 0.75 shown, the top edge samples 0.375.
  const float vShownTop = vBottom + (vTop - vBottom) * shown;

  const Affine2D& world = context.NodeWorld();
  const float z = context.NodeZ();
  const auto at = [&](float x, float y) {
    const Vec2 p = world.Apply({x, y});
    return context.WorldToBackend({p.x, p.y, z});
  };
  const Quad quad{{at(lo.x, top), at(lo.x + size.x, top), at(lo.x + size.x, lo.y), at(lo.x, lo.y)},
                  {u0, vShownTop},
                  {u1, vBottom},
                  color};
  // Without a value the quad is not tied to masks.
  const std::optional<int> masked =
      maskInteraction == MaskInteraction::VisibleInsideMask ? std::optional<int>(sortingOrder) : std::nullopt;
  context.DrawQuad(&texture, quad, masked);
}

}  // namespace engine::render

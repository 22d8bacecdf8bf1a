/*
 * Draws a label by laying it out in pixels and placing the image back in the scene. Draw measures
 * how many backend pixels a local unit covers, renders the text at that size, then divides the
 * image's size by the same scale to get a quad in local units, whose corners go through the node
 * and the camera.
 */
#include "engine/ui/WorldText.h"

#include "engine/render/DrawContext.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine::ui {

void WorldText::Draw(render::DrawContext& context) const {
  if (text_.empty() || color.a <= 0 || !context.HasCamera()) return;
  const Affine2D& world = context.NodeWorld();
  const float z = context.NodeZ();
  const auto at = [&](Vec2 local) {
    const Vec2 p = world.Apply(local);
    return context.WorldToBackend({p.x, p.y, z});
  };
  const Vec2 origin = at({0, 0}), unitX = at({1, 0});
  // The length of the projected x axis, so turning the node does not change it. At 80 pixels per
  // unit a fontSize of 0.5 is laid out at 40 pixels.
  const float scale = std::hypot(unitX.x - origin.x, unitX.y - origin.y);  // backend pixels per local unit
  if (scale <= 0) return;

  text::TextStyle style;
  style.size = fontSize * scale;
  // The text is rendered opaque and the alpha goes on the quad instead, so a fade leaves the style
  // unchanged and also reaches colours set by the markup.
  style.color = {color.r, color.g, color.b, 1};
  style.align = align;
  style.valign = valign;
  style.wrap = wrap;
  style.language = language.empty() ? Text::InterfaceLanguage() : language;
  style.box = {std::max(box.x * scale, 0.f), std::max(box.y * scale, 0.f)};
  drawn_ = text::TextSystem::Get().Render(text_, style, text::Markup::Rich);
  const text::TextImage& image = drawn_->image;
  if (!image.texture || image.texture->Width() == 0 || image.texture->Height() == 0) return;

  // The box's top-left in local units, y up; the image is placed from it in pixels, y down.
  const Vec2 corner{-box.x / 2 + image.x / scale, box.y / 2 - image.y / scale};
  const Vec2 size{static_cast<float>(image.texture->Width()) / scale, static_cast<float>(image.texture->Height()) / scale};
  const render::Quad quad{{at(corner), at({corner.x + size.x, corner.y}), at({corner.x + size.x, corner.y - size.y}),
                           at({corner.x, corner.y - size.y})},
                          {0, 0},
                          {1, 1},
                          {1, 1, 1, color.a}};
  context.DrawQuad(image.texture.get(), quad);
}

}  // namespace engine::ui

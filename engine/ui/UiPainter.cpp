/*
 * Turns shapes given in a node's own space into backend quads and polygons. Every corner passes
 * through ToBackend, except in Texture's upright case, where only the top-left does and the rest
 * are added in pixels. The context and placement are held by reference and must outlive the
 * painter.
 */
#include "engine/ui/UiPainter.h"

#include "engine/render/DrawContext.h"

#include <array>
#include <cmath>

namespace engine::ui {

Vec2 UiPainter::ToBackend(Vec2 local) const {
  // Reflected before the placement applies, so the axis turns with the node: about 10, x 4 becomes
  // 16.
  if (mirrorAt_) local.x = 2 * *mirrorAt_ - local.x;
  return context_.ScreenToBackend(placement_.toCanvas.Apply(local) * scale_);
}

void UiPainter::Rect(const render::Texture* texture, const UiRect& local, const UvRect& uv, Color color) {
  if (local.Empty()) return;
  // The quad's corners go round from the texture part's top-left: the rectangle's upper-left.
  const render::Quad quad{{ToBackend({local.min.x, local.max.y}), ToBackend(local.max),
                           ToBackend({local.max.x, local.min.y}), ToBackend(local.min)},
                          {uv.lowerLeft.x, uv.upperRight.y},
                          {uv.upperRight.x, uv.lowerLeft.y},
                          color};
  context_.DrawQuad(texture, quad);
}

void UiPainter::Polygon(const render::Texture* texture, std::span<const Vec2> local, std::span<const Vec2> uv,
                        Color color) {
  std::array<render::ClipVertex, 16> corners;
  // The shorter span sets the count, and corners past the sixteenth are not drawn.
  const std::size_t count = std::min({local.size(), uv.size(), corners.size()});
  for (std::size_t i = 0; i < count; ++i) corners[i] = {ToBackend(local[i]), uv[i]};
  context_.DrawPolygon(texture, std::span<const render::ClipVertex>(corners.data(), count), color);
}

void UiPainter::Texture(const render::Texture& texture, Vec2 localTopLeft, Color color) {
  // Divided by the scale because ToBackend multiplies by it: 200 texels at scale 2 are 100 units.
  const float w = static_cast<float>(texture.Width()) / scale_, h = static_cast<float>(texture.Height()) / scale_;
  const Affine2D& m = placement_.toCanvas;
  const bool upright = !mirrorAt_ && m.b == 0 && m.c == 0 && m.a == 1 && m.d == 1;
  if (!upright) {
    Rect(&texture, {{localTopLeft.x, localTopLeft.y - h}, {localTopLeft.x + w, localTopLeft.y}}, UvRect{}, color);
    return;
  }
  const Vec2 at = ToBackend(localTopLeft);
  // Only the corner is rounded; adding whole texel sizes keeps the other edges on whole pixels.
  const float x = std::round(at.x), y = std::round(at.y);
  const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
  context_.DrawQuad(&texture, render::Quad{{Vec2{x, y}, Vec2{x + tw, y}, Vec2{x + tw, y + th}, Vec2{x, y + th}}, {0, 0}, {1, 1}, color});
}

}  // namespace engine::ui

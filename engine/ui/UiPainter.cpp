#include "engine/ui/UiPainter.h"

#include "engine/render/DrawContext.h"

#include <array>
#include <cmath>

namespace engine::ui {

Vec2 UiPainter::ToBackend(Vec2 local) const { return context_.ScreenToBackend(placement_.toCanvas.Apply(local) * scale_); }

void UiPainter::Rect(const render::Texture* texture, const UiRect& local, const UvRect& uv, Color color) {
  if (local.Empty()) return;
  const std::array<render::ClipVertex, 4> quad{
      render::ClipVertex{ToBackend(local.min), uv.At({0, 0})},
      render::ClipVertex{ToBackend({local.max.x, local.min.y}), uv.At({1, 0})},
      render::ClipVertex{ToBackend(local.max), uv.At({1, 1})},
      render::ClipVertex{ToBackend({local.min.x, local.max.y}), uv.At({0, 1})},
  };
  context_.DrawPolygon(texture, quad, color);
}

void UiPainter::Polygon(const render::Texture* texture, std::span<const Vec2> local, std::span<const Vec2> uv,
                        Color color) {
  std::array<render::ClipVertex, 16> corners;
  const std::size_t count = std::min({local.size(), uv.size(), corners.size()});
  for (std::size_t i = 0; i < count; ++i) corners[i] = {ToBackend(local[i]), uv[i]};
  context_.DrawPolygon(texture, std::span<const render::ClipVertex>(corners.data(), count), color);
}

void UiPainter::Texture(const render::Texture& texture, Vec2 localTopLeft, Color color) {
  const float w = static_cast<float>(texture.Width()) / scale_, h = static_cast<float>(texture.Height()) / scale_;
  const Affine2D& m = placement_.toCanvas;
  const bool upright = m.b == 0 && m.c == 0 && m.a == 1 && m.d == 1;
  if (!upright) {
    Rect(&texture, {{localTopLeft.x, localTopLeft.y - h}, {localTopLeft.x + w, localTopLeft.y}}, UvRect{}, color);
    return;
  }
  const Vec2 at = ToBackend(localTopLeft);
  const float x = std::round(at.x), y = std::round(at.y);
  const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
  const std::array<render::ClipVertex, 4> quad{
      render::ClipVertex{{x, y + th}, {0, 1}},
      render::ClipVertex{{x + tw, y + th}, {1, 1}},
      render::ClipVertex{{x + tw, y}, {1, 0}},
      render::ClipVertex{{x, y}, {0, 0}},
  };
  context_.DrawPolygon(&texture, quad, color);
}

}  // namespace engine::ui

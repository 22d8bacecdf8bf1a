#pragma once
// What a graphic draws with: rectangles, polygons and textures given in the node's own space
// (canvas units about its pivot), carried through the node's placement and the canvas scale to
// backend pixels.
#include "engine/core/Math.h"
#include "engine/render/PolygonClipper.h"
#include "engine/render/Texture.h"
#include "engine/ui/Placement.h"
#include "engine/ui/UvRect.h"

#include <optional>
#include <span>

namespace engine::render {
class DrawContext;
}

namespace engine::ui {

class UiPainter {
 public:
  UiPainter(render::DrawContext& context, const Placement& placement, float scale)
      : context_(context), placement_(placement), scale_(scale) {}

  const Placement& Where() const { return placement_; }
  // Screen pixels per canvas unit.
  float Scale() const { return scale_; }

  // A rectangle of the node's space showing `uv` of `texture`; a null texture paints plain colour.
  void Rect(const render::Texture* texture, const UiRect& local, const UvRect& uv, Color color);
  // A convex polygon of the node's space, with each corner's texture coordinates.
  void Polygon(const render::Texture* texture, std::span<const Vec2> local, std::span<const Vec2> uv, Color color);
  // The whole texture at one texel per screen pixel, its top-left at `localTopLeft`; on whole
  // pixels (so text stays sharp) unless the node is turned or scaled, when it turns and scales
  // with the node.
  void Texture(const render::Texture& texture, Vec2 localTopLeft, Color color);
  // What is painted from now on is reflected about the vertical line at local x: a picture drawn
  // as its mirror image.
  void MirrorAbout(float x) { mirrorAt_ = x; }

 private:
  Vec2 ToBackend(Vec2 local) const;

  render::DrawContext& context_;
  const Placement& placement_;
  float scale_;
  std::optional<float> mirrorAt_;
};

}  // namespace engine::ui

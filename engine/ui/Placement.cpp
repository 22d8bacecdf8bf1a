/*
 * Geometry of a placed node: its bounds on the canvas and the pointer test. Both go through
 * toCanvas, so rotated and scaled nodes are handled too.
 */
#include "engine/ui/Placement.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

UiRect Placement::CanvasBounds() const {
  const Vec2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
  UiRect box{toCanvas.Apply(corners[0]), toCanvas.Apply(corners[0])};
  for (const Vec2& corner : corners) {
    const Vec2 p = toCanvas.Apply(corner);
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

bool Placement::Contains(Vec2 canvasPoint) const {
  // The clip is in canvas units, so it is tested before the point is taken into the node's space.
  if (clip && !clip->Contains(canvasPoint)) return false;
  // A node scaled to nothing covers nothing.
  const float det = toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c;
  // The inverse below divides by this determinant.
  if (std::abs(det) < 1e-8f) return false;
  return rect.Contains(toCanvas.Inverse().Apply(canvasPoint));
}

}  // namespace engine::ui

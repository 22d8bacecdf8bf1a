/*
 * Turns the two end points into one untextured quad of two triangles, widened in the XY plane and
 * sent to the draw context in backend coordinates.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawContext.h"

#include <cassert>

namespace engine::render {

void LineRenderer::SetPosition(int index, Vec3 position) {
  assert(index >= 0 && index < PositionCount());
  positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  assert(index >= 0 && index < PositionCount());
  return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::Draw(DrawContext& context) const {
  const Vec3 from = positions[0];
  const Vec3 to = positions[1];
  const Vec2 along = (to - from).XY();
  const float length = along.Length();
  // The division below needs a length above zero, so ends that coincide in XY draw nothing.
  if (length <= 1e-6f || width <= 0) return;
  // The perpendicular, scaled to half the width: along (4, 0) with width 0.2 gives (0, 0.1), added
  // on one side and subtracted on the other.
  const Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f / length);
  const auto at = [&](Vec3 p, Vec2 offset) { return context.WorldToBackend({p.x + offset.x, p.y + offset.y, p.z}); };
  const std::array<Vertex, 4> quad{Vertex{at(from, side), startColor, {}}, Vertex{at(from, side * -1), startColor, {}},
                                   Vertex{at(to, side * -1), endColor, {}}, Vertex{at(to, side), endColor, {}}};
  const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
  context.DrawTriangles(nullptr, quad, indices);
}

}  // namespace engine::render

#pragma once
// A straight band between two world points, `width` world units wide, shaded from the start
// colour to the end colour; ordered with the sprites by `sortingOrder`, never masked.
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

#include <array>

namespace engine::render {

class LineRenderer : public Drawable {
 public:
  LineRenderer() : Drawable(Kind::World) {}

  std::array<Vec3, 2> positions{};
  Color startColor;
  Color endColor;
  float width = 0.1f;
  int sortingOrder = 0;

  int PositionCount() const { return static_cast<int>(positions.size()); }
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;

  int SortingOrder() const override { return sortingOrder; }
  void Draw(DrawContext& context) const override;
};

}  // namespace engine::render

#pragma once
// Where a bottle's inside crosses a level line: the convex pieces of its mask (or the mask
// sprite's rectangle), as they stand in the world now. What is drawn on the water is kept inside
// these stretches, whatever the tilt.
#include "engine/core/Math.h"

#include <optional>
#include <utility>
#include <vector>

namespace engine::render {
class SpriteMask;
}

namespace Water {

class MaskRows {
 public:
  using Span = std::pair<float, float>;  // world x from, to

  explicit MaskRows(const engine::render::SpriteMask& mask);
  explicit MaskRows(std::vector<std::vector<engine::Vec2>> worldPieces) : pieces_(std::move(worldPieces)) {}

  // The widest stretch of the inside at world height y (touching pieces merged), or nothing.
  std::optional<Span> At(float y) const;
  // What the stretches at heights from..to have in common, or nothing.
  std::optional<Span> Across(float from, float to) const;

  // An upright square: its centre and side.
  struct Square {
    float x, y, size;
  };
  // The largest square of side at most `size` (and at least `least`) centred between heights
  // bottom and top, keeping `margin` clear of both and of the glass; nothing when none fits.
  std::optional<Square> Fit(float bottom, float top, float size, float least, float margin) const;

 private:
  std::vector<std::vector<engine::Vec2>> pieces_;
};

}  // namespace Water

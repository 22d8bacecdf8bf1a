/*
 * Turns a bottle count into a grid, and a bottle's index into its place on it.
 */
#include "game/water/BoardLayout.h"

#include <algorithm>

namespace Water {

BoardLayout BoardLayout::For(int n) {
  BoardLayout layout;
  if (n <= 5) {
    layout.rows = 1;
    layout.columns = n;
  } else {
    layout.rows = n <= 8 ? 2 : 3;
    // Rounds up: 7 bottles in 2 rows take 4 columns.
    layout.columns = (n + layout.rows - 1) / layout.rows;
  }
  if (n > 0) {
    // Spacing runs from 4 for a single column down to 2.1 from six columns on.
    float c = static_cast<float>(layout.columns - 1) / 5.f;
    layout.spacing = 2.1f + 1.9f * (1 - std::min(c, 1.f));
  }
  return layout;
}

engine::Vec3 BoardLayout::Position(int i, float y, float gapY) const {
  int column = i % columns, row = i / columns;
  float r = static_cast<float>(rows - 1) * 0.5f;
  return {spacing * (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f),
          y - gapY * (static_cast<float>(row) - r), 0};
}

}  // namespace Water

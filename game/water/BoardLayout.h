#pragma once
// Where the board puts n bottles: one row up to 5, then 2 rows up to 8 and 3 rows beyond, filled
// row by row from the top left, centred on x = 0; and the width the camera must show.
#include "engine/core/Math.h"

namespace Water {

struct BoardLayout {
  int rows = 1;
  int columns = 0;
  float spacing = 4;  // horizontal distance between columns

  static BoardLayout For(int bottleCount);
  // Home position of bottle i, rows `gapY` apart, around the board's own height `y`.
  engine::Vec3 Position(int i, float y, float gapY) const;
  float CameraWidth() const { return spacing * static_cast<float>(columns) + 2.5f; }
};

}  // namespace Water

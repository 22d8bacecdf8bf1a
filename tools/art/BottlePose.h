#pragma once
// A bottle look drawn as the board shows it: glass, water bands and shine, upright or tilted, at
// any scale; the water stays level when the bottle tilts.
#include "BottleShape.h"
#include "Canvas.h"

#include <vector>

namespace art {

struct PosedBottle {
  Canvas picture;  // square, centred on the bottle's pivot
  Vec leftLip, rightLip;  // the rim's outer top corners, in the picture's pixels
};

// `degrees` counter-clockwise (top to the left); `bands` from the bottom up, 0.875 units each.
PosedBottle PoseBottle(const BottleShape& shape, float pixelsPerUnit, float degrees, const std::vector<Rgba>& bands);

}  // namespace art

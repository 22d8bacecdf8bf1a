#pragma once
// The interface hit test at a screen point (pixels from the lower-left): canvases that have a
// GraphicRaycaster, highest sorting order first; within a canvas its graphics in reverse tree
// order (the one drawn last is on top). The first hit is what a tap reaches.
#include "engine/core/Math.h"

#include <vector>

namespace engine::ui {

class Graphic;

class EventSystem {
 public:
  // Every raycast target under the point, in hit order.
  static std::vector<Graphic*> RaycastAll(Vec2 screenPoint);
  static Graphic* Raycast(Vec2 screenPoint);
};

}  // namespace engine::ui

#pragma once
// Where a node of a canvas is and how it shows: its rectangle in its own space (canvas units about
// its pivot), the transform from that space to the canvas, the opacity and switches of the canvas
// groups above it, the clip of the rect masks above it, and whether it is laid out mirrored.
#include "engine/scene/Affine2D.h"
#include "engine/ui/UiRect.h"

#include <optional>

namespace engine::ui {

struct Placement {
  Affine2D toCanvas;
  UiRect rect;
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  std::optional<UiRect> clip;  // canvas units
  bool mirrored = false;

  // The rectangle's centre and its screen-aligned bounds, in canvas units.
  Vec2 CanvasCenter() const { return toCanvas.Apply(rect.Center()); }
  UiRect CanvasBounds() const;
  // Whether a canvas point falls on the rectangle and inside the clip.
  bool Contains(Vec2 canvasPoint) const;
};

}  // namespace engine::ui

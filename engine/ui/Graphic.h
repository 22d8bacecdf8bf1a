#pragma once
// Base of what a canvas draws: a colour, whether it stops the pointer (raycast target), and a tag
// the pointer test can filter on. Its rectangle comes from the node's layout; the canvas groups
// above it fade it, the rect masks above it clip it. A graphic that paints nothing still takes
// the pointer: an invisible tap target.
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Placement.h"
#include "engine/ui/UiRect.h"

#include <string>

namespace engine::ui {

class Canvas;
class UiPainter;

class Graphic : public render::Drawable {
 public:
  Graphic() : Drawable(Kind::CanvasGraphic) {}

  Color color;
  bool raycastTarget = true;
  std::string tag;
  // Multiplied into the colour by the control it shows: a pressed or disabled button's tint.
  Color tint{1, 1, 1, 1};

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  void Draw(render::DrawContext& context) const final;
  // Whether a canvas point falls on this graphic, placed at `placement`.
  virtual bool Raycast(Vec2 canvasPoint, const Placement& placement) const { return placement.Contains(canvasPoint); }

  // Its rectangle's screen-aligned bounds in screen pixels (from the lower-left).
  UiRect ScreenRect() const;

 protected:
  // Draws the graphic; what it paints lies in its node's space.
  virtual void Paint(UiPainter&) const {}
  // `base` tinted, with the opacity of the groups above multiplied in.
  Color Shown(Color base, const Placement& placement) const;
};

}  // namespace engine::ui

#pragma once
// Base of what a canvas draws: a colour, whether it stops the pointer (raycast target), and a tag
// the pointer test can filter on. Its rectangle comes from the node's layout.
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/ui/UiRect.h"

#include <string>

namespace engine::ui {

class Canvas;

class Graphic : public render::Drawable {
 public:
  Graphic() : Drawable(Kind::CanvasGraphic) {}

  Color color;
  bool raycastTarget = true;
  std::string tag;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  // In screen pixels (from the lower-left) under `canvas`.
  UiRect ScreenRect(const Canvas& canvas) const;
  // Whether the screen point falls on this graphic.
  virtual bool Raycast(Vec2 screenPoint, const Canvas& canvas) const;
};

}  // namespace engine::ui

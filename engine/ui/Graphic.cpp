#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

UiRect Graphic::ScreenRect(const Canvas& canvas) const {
  return RectTransform::RectOf(GetNode(), canvas).Scaled(canvas.ScaleFactor());
}

bool Graphic::Raycast(Vec2 screenPoint, const Canvas& canvas) const { return ScreenRect(canvas).Contains(screenPoint); }

}  // namespace engine::ui

#pragma once
// An overlay layer: its graphics draw over the world in tree order, canvases by sorting order. The
// canvas scaler is built in: the reference resolution is scaled to the screen, matching width (0)
// or height (1) or between, or (Expand) as large as it fits whole, or (Shrink) as small as covers
// the screen, so a layout made for 1080 x 1920 fills any portrait screen.
#include "engine/render/Drawable.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

#include <cstdint>
#include <optional>

namespace engine::render {
class DrawContext;
}

namespace engine::ui {

class Canvas : public render::Drawable {
 public:
  Canvas() : Drawable(Kind::Canvas) {}

  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  int sortingOrder = 0;
  Vec2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;

  // Screen pixels per canvas unit, for the current screen.
  float ScaleFactor() const;
  // The canvas in canvas units: (0, 0) to the screen size divided by the scale factor.
  UiRect Rect() const;

  int SortingOrder() const override { return sortingOrder; }

  // The placements of this drawing pass, worked out as the pass asks for them.
  UiLayout& PassLayout(const render::DrawContext& context) const;

 private:
  mutable std::optional<UiLayout> passLayout_;
  mutable std::uint64_t pass_ = 0;
};

}  // namespace engine::ui

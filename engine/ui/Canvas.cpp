/*
 * Derives one scale factor from the screen and reference sizes, uses it to express the screen in
 * canvas units, and keeps the layout of one drawing pass at a time.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/DrawContext.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Canvas::ScaleFactor() const {
  const auto& screen = render::RenderSystem::Current();
  // Returning 1 for empty sizes keeps the divisions and logarithms below finite.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.Width() <= 0 || screen.Height() <= 0) return 1;
  const float byWidth = static_cast<float>(screen.Width()) / referenceResolution.x;
  const float byHeight = static_cast<float>(screen.Height()) / referenceResolution.y;
  // A 1080 x 2400 screen against 1080 x 1920 gives 1 by width and 1.25 by height: Expand takes 1,
  // Shrink 1.25.
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Interpolated in log space, so halving one side and doubling the other cancel out.
  return std::exp2(std::log2(byWidth) + (std::log2(byHeight) - std::log2(byWidth)) * matchWidthOrHeight);
}

UiRect Canvas::Rect() const {
  const auto& screen = render::RenderSystem::Current();
  const float scale = ScaleFactor();
  return {{0, 0}, {static_cast<float>(screen.Width()) / scale, static_cast<float>(screen.Height()) / scale}};
}

UiLayout& Canvas::PassLayout(const render::DrawContext& context) const {
  // A new pass replaces the layout, so references from an earlier pass must not be kept.
  if (!passLayout_ || pass_ != context.Pass()) {
    passLayout_.emplace(*this);
    pass_ = context.Pass();
  }
  return *passLayout_;
}

}  // namespace engine::ui

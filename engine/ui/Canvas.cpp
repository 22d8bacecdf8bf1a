#include "engine/ui/Canvas.h"

#include "engine/render/DrawContext.h"
#include "engine/render/RenderSystem.h"

#include <cmath>

namespace engine::ui {

float Canvas::ScaleFactor() const {
  const auto& screen = render::RenderSystem::Current();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.Width() <= 0 || screen.Height() <= 0) return 1;
  // Interpolated in log space, so halving one side and doubling the other cancel out.
  const float byWidth = std::log2(static_cast<float>(screen.Width()) / referenceResolution.x);
  const float byHeight = std::log2(static_cast<float>(screen.Height()) / referenceResolution.y);
  return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

UiRect Canvas::Rect() const {
  const auto& screen = render::RenderSystem::Current();
  const float scale = ScaleFactor();
  return {{0, 0}, {static_cast<float>(screen.Width()) / scale, static_cast<float>(screen.Height()) / scale}};
}

UiLayout& Canvas::PassLayout(const render::DrawContext& context) const {
  if (!passLayout_ || pass_ != context.Pass()) {
    passLayout_.emplace(*this);
    pass_ = context.Pass();
  }
  return *passLayout_;
}

}  // namespace engine::ui

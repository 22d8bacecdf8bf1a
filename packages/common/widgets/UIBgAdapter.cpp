/*
 * Scales a background to cover its parent, with Start, a short routine and a screen-size listener
 * all leading to the same fit step. Each fit starts from the current layout sizes and keeps the
 * aspect ratio, so repeating it is harmless.
 */
#include "packages/common/widgets/UIBgAdapter.h"

#include "engine/core/App.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace Common {

UIBgAdapter::~UIBgAdapter() {
  // The listener captures this component, so it must be removed before the component goes. Id 0
  // means none was added, and the App may already be gone at shutdown.
  if (screenListener_ && engine::App::HasCurrent())
    if (auto* screen = engine::App::Current().FindService<engine::render::RenderSystem>())
      screen->RemoveScreenSizeListener(screenListener_);
}

void UIBgAdapter::Start() {
  UIBackgroundAdaptation();
  StartRoutine(RefitIE());
  if (auto* screen = engine::App::Current().FindService<engine::render::RenderSystem>())
    screenListener_ = screen->AddScreenSizeListener([this] { UIBackgroundAdaptation(); });
}

engine::Routine UIBgAdapter::RefitIE() {
  for (int i = 0; i < 5; ++i) {
    co_await engine::WaitForSeconds{0.1};
    UIBackgroundAdaptation();
  }
}

void UIBgAdapter::UIBackgroundAdaptation() {
  auto* own = GetNode().GetComponent<engine::ui::RectTransform>();
  const engine::Node* parent = GetNode().Parent();
  if (!own || !parent) return;
  const auto parentPlacement = engine::ui::UiLayout::Find(*parent);
  const auto ownPlacement = engine::ui::UiLayout::Find(GetNode());
  if (!parentPlacement || !ownPlacement) return;
  const engine::Vec2 target = parentPlacement->rect.Size(), size = ownPlacement->rect.Size();
  if (size.x <= 0 || size.y <= 0) return;
  // The larger ratio wins, so both sides are covered: 1000 x 1500 in a 1080 x 2400 parent scales
  // by 1.6 to 1600 x 2400.
  const float s = target.y / size.y > target.x / size.x ? target.y / size.y : target.x / size.x;
  own->SetSize(size * s, target);
}

}  // namespace Common

#include "packages/common/widgets/UIBgAdapter.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace Common {

void UIBgAdapter::Start() {
  UIBackgroundAdaptation();
  StartRoutine(RefitIE());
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
  const float s = target.y / size.y > target.x / size.x ? target.y / size.y : target.x / size.x;
  own->SetSize(size * s, target);
}

}  // namespace Common

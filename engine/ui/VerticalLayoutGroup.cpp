/*
 * Measures and places a node's children by walking them in order, passing over inactive ones.
 * PreferredHeight adds up the whole stack and ChildRect steps down to one child, so both must
 * count the same children, heights and gaps.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// A child without a RectTransform has zero size, yet still takes its spacing when active.
Vec2 OwnSize(const Node& child) {
  const auto* rect = child.GetComponent<RectTransform>();
  return rect ? rect->sizeDelta : Vec2{};
}

}  // namespace

float VerticalLayoutGroup::PreferredHeight() const {
  float height = padding.top + padding.bottom;
  int count = 0;
  const Node& node = GetNode();
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    const Node& child = *node.GetChild(i);
    if (!child.ActiveSelf()) continue;
    height += OwnSize(child).y;
    ++count;
  }
  // There is one gap fewer than children: three of height 40 with spacing 10 and no padding need
  // 140. No children means no gap, not a negative one.
  return height + spacing * static_cast<float>(count > 0 ? count - 1 : 0);
}

UiRect VerticalLayoutGroup::ChildRect(const UiRect& own, const Node& child) const {
  float top = own.max.y - padding.top;
  const Node& node = GetNode();
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    const Node& sibling = *node.GetChild(i);
    if (&sibling == &child) break;
    if (sibling.ActiveSelf()) top -= OwnSize(sibling).y + spacing;
  }
  const Vec2 size = OwnSize(child);
  float left = own.min.x + padding.left, right = own.max.x - padding.right;
  if (!childControlWidth) {
    // Centred between the paddings, so unequal paddings shift the child sideways.
    const float centre = (left + right) * 0.5f;
    left = centre - size.x * 0.5f;
    right = centre + size.x * 0.5f;
  }
  return {{left, top - size.y}, {right, top}};
}

}  // namespace engine::ui

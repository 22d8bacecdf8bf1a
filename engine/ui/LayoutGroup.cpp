/*
 * Measures a group's children along one axis in sibling order, from each RectTransform's
 * sizeDelta; a child without one counts as size 0 but still takes spacing.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float LayoutGroup::SizeOf(const Node& child, Axis axis) {
  const auto* rect = child.GetComponent<RectTransform>();
  if (!rect) return 0;
  return axis == Axis::X ? rect->sizeDelta.x : rect->sizeDelta.y;
}

float LayoutGroup::Span(Axis axis) const {
  float span = 0;
  int count = 0;
  const Node& node = GetNode();
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    const Node& child = *node.GetChild(i);
    if (!child.ActiveSelf()) continue;
    span += SizeOf(child, axis);
    ++count;
  }
  // Three active children of 100 with spacing 10 give 320; with none active the count guard avoids
  // a negative gap.
  return span + spacing * static_cast<float>(count > 0 ? count - 1 : 0);
}

float LayoutGroup::Before(const Node& child, Axis axis) const {
  float before = 0;
  const Node& node = GetNode();
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    const Node& sibling = *node.GetChild(i);
    if (&sibling == &child) break;
    // Spacing follows every sibling, so the third such child starts at 220.
    if (sibling.ActiveSelf()) before += SizeOf(sibling, axis) + spacing;
  }
  return before;
}

}  // namespace engine::ui

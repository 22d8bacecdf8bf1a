/*
 * Computes a row's preferred width and places each child by measuring from the row's leading side,
 * turning to left or right coordinates only at the end.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/scene/Node.h"

namespace engine::ui {

float HorizontalLayoutGroup::PreferredWidth() const { return padding.left + padding.right + Span(Axis::X); }

// Padding and alignment are measured from the leading side, so mirroring swaps them too. With
// `own` 0..300 wide, `from` 60 and width 40, the child's left is 60, or 300 - 60 - 40 = 200
// mirrored.
UiRect HorizontalLayoutGroup::ChildRect(const UiRect& own, const Node& child, bool mirrored) const {
  const float free = own.Size().x - PreferredWidth();
  const float lead = childAlignment == Alignment::Center ? free * 0.5f : childAlignment == Alignment::End ? free : 0;
  // Distance of the child's leading edge from the node's leading side.
  const float from = padding.left + lead + Before(child, Axis::X);
  const float width = SizeOf(child, Axis::X);
  const float left = mirrored ? own.max.x - from - width : own.min.x + from;
  float bottom = own.min.y + padding.bottom, top = own.max.y - padding.top;
  if (!childControlHeight) {
    const float centre = (bottom + top) * 0.5f, height = SizeOf(child, Axis::Y);
    bottom = centre - height * 0.5f;
    top = centre + height * 0.5f;
  }
  return {{left, bottom}, {left + width, top}};
}

}  // namespace engine::ui

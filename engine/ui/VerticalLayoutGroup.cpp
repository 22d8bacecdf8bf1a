/*
 * Places children downward from the top padding, using the sizes and offsets LayoutGroup works
 * out.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/Node.h"

namespace engine::ui {

float VerticalLayoutGroup::PreferredHeight() const { return padding.top + padding.bottom + Span(Axis::Y); }

UiRect VerticalLayoutGroup::ChildRect(const UiRect& own, const Node& child, bool mirrored) const {
  // With the top at 100, padding 10 and 30 taken before it, a child 20 high spans 40 to 60.
  const float top = own.max.y - padding.top - Before(child, Axis::Y);
  const float height = SizeOf(child, Axis::Y);
  const float leftPad = mirrored ? padding.right : padding.left, rightPad = mirrored ? padding.left : padding.right;
  float left = own.min.x + leftPad, right = own.max.x - rightPad;
  if (!childControlWidth) {
    // Centred between the paddings, not in the whole rectangle.
    const float centre = (left + right) * 0.5f, width = SizeOf(child, Axis::X);
    left = centre - width * 0.5f;
    right = centre + width * 0.5f;
  }
  return {{left, top - height}, {right, top}};
}

}  // namespace engine::ui

#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

UiRect RectTransform::Place(const UiRect& parent) const {
  const Vec2 span = parent.Size();
  const Vec2 lo{parent.min.x + span.x * anchorMin.x, parent.min.y + span.y * anchorMin.y};
  const Vec2 hi{parent.min.x + span.x * anchorMax.x, parent.min.y + span.y * anchorMax.y};
  const Vec2 size = hi - lo + sizeDelta;
  const Vec2 at{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x, lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
  const Vec2 min{at.x - size.x * pivot.x, at.y - size.y * pivot.y};
  return {min, min + size};
}

UiRect RectTransform::RectOf(const Node& node, const Canvas& canvas) {
  if (&node == &canvas.GetNode() || !node.Parent()) return canvas.Rect();
  const UiRect parent = RectOf(*node.Parent(), canvas);
  const auto* own = node.GetComponent<RectTransform>();
  return own ? own->Place(parent) : parent;
}

}  // namespace engine::ui

/*
 * Turns anchors, pivot, position and size into a rectangle, and works back from wanted corners or
 * sizes to those fields. Place adds the corner offsets to the anchor points, then mirrors if
 * asked.
 */
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

UiRect RectTransform::Place(const UiRect& parent, bool mirrored) const {
  const Vec2 span = parent.Size();
  const Vec2 lo{parent.min.x + span.x * anchorMin.x, parent.min.y + span.y * anchorMin.y};
  const Vec2 hi{parent.min.x + span.x * anchorMax.x, parent.min.y + span.y * anchorMax.y};
  const UiRect rect{lo + OffsetMin(), hi + OffsetMax()};
  if (!mirrored) return rect;
  // Reflection swaps the edges: in a parent from 0 to 1000, a rectangle from 100 to 300 becomes
  // 700 to 900.
  const float sides = parent.min.x + parent.max.x;
  return {{sides - rect.max.x, rect.min.y}, {sides - rect.min.x, rect.max.y}};
}

Vec2 RectTransform::OffsetMin() const {
  return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::OffsetMax() const {
  return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 offset) {
  const Vec2 by = offset - OffsetMin();
  // Moving the lower-left by 10 shrinks the size by 10; with pivot 0.5 the position moves 5, which
  // leaves the upper-right corner still.
  sizeDelta = sizeDelta - by;
  anchoredPosition = anchoredPosition + Vec2{by.x * (1 - pivot.x), by.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  const Vec2 by = offset - OffsetMax();
  sizeDelta = sizeDelta + by;
  anchoredPosition = anchoredPosition + Vec2{by.x * pivot.x, by.y * pivot.y};
}

void RectTransform::SetSize(Vec2 size, Vec2 parentSize) {
  const Vec2 span{parentSize.x * (anchorMax.x - anchorMin.x), parentSize.y * (anchorMax.y - anchorMin.y)};
  // Anchors spanning a 1000-unit parent need -200 for a size of 800.
  sizeDelta = size - span;
}

}  // namespace engine::ui

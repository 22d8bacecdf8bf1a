#pragma once
// Lays a node out inside its parent's rectangle (the canvas's at the top): anchors and pivot as
// fractions of the parent, an offset of the pivot from the anchors and a size added to the
// anchors' span, all in canvas units. The node's own position, turn and scale then apply about the
// pivot, so a tween can move or scale a laid-out node. A node without one takes its parent's
// rectangle. In a mirrored layout (InterfaceLanguage) the rectangle is its mirror image in the
// parent's, unless `mirror` is off.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
  // False keeps the node as laid out in a mirrored layout too: a place on the physical screen (the
  // safe area) or a picture pointing at something that does not move. Its children still mirror.
  bool mirror = true;

  // Fills the parent exactly.
  void Stretch();
  // The rectangle inside `parent`, both in the parent's space; `mirrored`, its mirror image about
  // the parent's vertical centre line.
  UiRect Place(const UiRect& parent, bool mirrored = false) const;
  // The pivot as a fraction of the rectangle, mirrored or not.
  Vec2 PivotFor(bool mirrored) const { return {mirrored ? 1 - pivot.x : pivot.x, pivot.y}; }

  // The lower-left corner's offset from the lower-left anchor, and the upper-right corner's from
  // the upper-right anchor; setting one keeps the other corner where it is.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);
  // Resizes about the pivot to `size` inside a parent of `parentSize`.
  void SetSize(Vec2 size, Vec2 parentSize);
};

}  // namespace engine::ui

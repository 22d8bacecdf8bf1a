#pragma once
// Lays a node out inside its parent's rectangle (the canvas's at the top): anchors and pivot as
// fractions of the parent, an offset of the pivot from the anchors and a size added to the
// anchors' span, all in canvas units. The node's own position, turn and scale then apply about the
// pivot, so a tween can move or scale a laid-out node. A node without one takes its parent's
// rectangle.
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

  // Fills the parent exactly.
  void Stretch();
  // Takes the anchors, pivot, position and size of `other`, so that a node sits where it does.
  void CopyLayout(const RectTransform& other);
  // The rectangle inside `parent`, both in the parent's space.
  UiRect Place(const UiRect& parent) const;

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

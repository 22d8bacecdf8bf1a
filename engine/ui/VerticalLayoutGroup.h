#pragma once
// Stacks the node's active children from its top down, each keeping its own height (its
// RectTransform's sizeDelta.y), with padding and spacing; the children take the node's width less
// the padding unless `childControlWidth` is off (then they keep their width and are centred).
// With `fitHeight` the node's own height becomes what its children need, so a scroll list's
// content grows with its rows. Hidden children leave no gap.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Node;
}

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class VerticalLayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0;
  bool childControlWidth = true;
  bool fitHeight = false;

  // The children's height together, with padding and spacing.
  float PreferredHeight() const;
  // Where `child` goes inside this node's rectangle `own` (both in this node's space); the child
  // must be one of this node's.
  UiRect ChildRect(const UiRect& own, const Node& child) const;
};

}  // namespace engine::ui

#pragma once
// Stacks the node's active children from its top down, each keeping its own height, with padding
// and spacing; the children take the node's width less the padding unless `childControlWidth` is
// off (then they keep their width and are centred). With `fitHeight` the node's own height
// becomes what its children need, so a scroll list's content grows with its rows. Mirrored, the
// left and right padding swap.
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  bool childControlWidth = true;
  bool fitHeight = false;

  // The children's height together, with padding and spacing.
  float PreferredHeight() const;
  // Where `child` goes inside this node's rectangle `own` (both in this node's space); the child
  // must be one of this node's.
  UiRect ChildRect(const UiRect& own, const Node& child, bool mirrored) const;
};

}  // namespace engine::ui

#pragma once
// Lines the node's active children up from its start, the left (the right in a mirrored layout),
// each keeping its own width, with padding and spacing; a row narrower than the node sits at its
// start, centre or end (`childAlignment`). The children take the node's height less the padding
// unless `childControlHeight` is off (then they keep their height and are centred). Mirrored, the
// order, the alignment and the left and right padding swap sides.
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  enum class Alignment { Start, Center, End };

  bool childControlHeight = true;
  Alignment childAlignment = Alignment::Start;

  // The children's width together, with padding and spacing.
  float PreferredWidth() const;
  // Where `child` goes inside this node's rectangle `own` (both in this node's space); the child
  // must be one of this node's.
  UiRect ChildRect(const UiRect& own, const Node& child, bool mirrored) const;
};

}  // namespace engine::ui

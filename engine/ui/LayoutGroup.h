#pragma once
// What the layout groups share: padding inside the node and spacing between its active children,
// each of which keeps its own size along the group (its RectTransform's sizeDelta). Hidden
// children leave no gap.
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0;

 protected:
  enum class Axis { X, Y };
  // The active children's sizes along `axis` together, with the spacing between them.
  float Span(Axis axis) const;
  // How far along `axis` the active children before `child` reach, spacing included; `child`
  // must be one of this node's.
  float Before(const Node& child, Axis axis) const;
  static float SizeOf(const Node& child, Axis axis);
};

}  // namespace engine::ui

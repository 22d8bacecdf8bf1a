#pragma once
// Lays a node out inside its parent's rectangle (the canvas's at the top): anchors and pivot as
// fractions of the parent, an offset of the pivot from the anchors and a size added to the
// anchors' span, all in canvas units. A node without one takes its parent's rectangle.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Node;
}

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // Fills the parent exactly.
  void Stretch();
  UiRect Place(const UiRect& parent) const;

  // The rectangle of `node` in canvas units of `canvas`, which must be on it or above it.
  static UiRect RectOf(const Node& node, const Canvas& canvas);
};

}  // namespace engine::ui

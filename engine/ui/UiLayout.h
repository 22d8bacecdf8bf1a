#pragma once
// Works out the placements of a canvas's nodes, each once while it lives: a node's comes from its
// parent's, so a walk down the tree costs one step per node. The drawing pass keeps one per
// canvas for the whole pass; the hit test and the widgets make their own, so they always see the
// layout as it is now, mirrored or not (InterfaceLanguage).
#include "engine/ui/Placement.h"

#include <unordered_map>

namespace engine {
class Node;
}

namespace engine::ui {

class Canvas;

class UiLayout {
 public:
  explicit UiLayout(const Canvas& canvas);

  const Canvas& GetCanvas() const { return canvas_; }
  // Screen pixels per canvas unit.
  float Scale() const { return scale_; }
  // `node` must be the canvas's node or below it.
  const Placement& Of(const Node& node);

  // The placement of a node now, under the nearest canvas above it (or on it); null when the node
  // is on no canvas.
  static std::optional<Placement> Find(const Node& node);
  // Screen pixels per canvas unit of the canvas above `node` (1 when there is none).
  static float ScaleAbove(const Node& node);

 private:
  Placement Compute(const Node& node);

  const Canvas& canvas_;
  float scale_;
  bool mirrored_;  // the interface is laid out mirrored in this layout
  std::unordered_map<const Node*, Placement> placed_;
};

}  // namespace engine::ui

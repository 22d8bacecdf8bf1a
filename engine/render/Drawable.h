#pragma once
// Base of the components the frame draws. While enabled on an active node a drawable is known to
// the RenderSystem, which walks the scene in tree order each frame and draws world drawables by
// sorting order (stable by tree order), then canvases by sorting order.
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace engine::render {

class DrawContext;

class Drawable : public Component {
 public:
  enum class Kind {
    World,          // sprites and lines, drawn through the main camera
    Mask,           // clips world sprites, draws nothing itself
    Canvas,         // an overlay layer: its graphics draw over the world
    CanvasGraphic,  // drawn by the nearest canvas above it, in tree order
    Camera,         // draws nothing; the first one enabled is the main camera
  };

  explicit Drawable(Kind kind) : kind_(kind) {}
  ~Drawable() override;

  Kind DrawKind() const { return kind_; }
  virtual int SortingOrder() const { return 0; }
  virtual void Draw(DrawContext&) const {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Kind kind_;
  const Node* registeredOn_ = nullptr;
};

}  // namespace engine::render

#pragma once
// The 2D pick: which collider is at a world point.
#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D;
class SceneGraph;

class Physics2D {
 public:
  // The active, enabled collider containing the point; when several do, the last in tree order
  // (roots in order, parents before children), which is the one drawn on top. Null when none.
  static BoxCollider2D* OverlapPoint(Vec2 world);
  static BoxCollider2D* OverlapPoint(SceneGraph& graph, Vec2 world);
};

}  // namespace engine

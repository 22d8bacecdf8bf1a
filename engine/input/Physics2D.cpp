/*
 * Picks a collider by testing the box colliders under every root of a scene graph, the current one
 * unless another is given.
 */
#include "engine/input/Physics2D.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

BoxCollider2D* Physics2D::OverlapPoint(Vec2 world) { return OverlapPoint(SceneGraph::Current(), world); }

BoxCollider2D* Physics2D::OverlapPoint(SceneGraph& graph, Vec2 world) {
  BoxCollider2D* hit = nullptr;
  // There is no early exit: a later match must overwrite an earlier one.
  for (Node* root : graph.Roots())
    for (BoxCollider2D* c : root->GetComponentsInChildren<BoxCollider2D>(false))
      if (c->Enabled() && !c->GetNode().MarkedForDestroy() && c->ContainsWorldPoint(world)) hit = c;
  return hit;
}

}  // namespace engine

/*
 * Each function pairs a getter and a setter for one transform property and passes them to OnNode,
 * which starts a value tween and binds it to the node. The getter runs when the delay ends, so
 * movement made before then is included in the start value.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

template <typename T, typename Getter, typename Setter>
Tween OnNode(Node& node, Getter getter, Setter setter, T end, float duration) {
  Node* n = &node;  // safe to hold: the tween dies with the node
  // Seek and Kill check the link before they reach the getter or setter, so neither runs on a
  // destroyed node.
  return To([n, getter] { return getter(*n); }, [n, setter](T v) { setter(*n, v); }, end, duration).BindTo(node);
}

}  // namespace

Tween Move(Node& node, Vec3 worldPosition, float duration) {
  return OnNode(node, [](Node& n) { return n.WorldPosition(); }, [](Node& n, Vec3 v) { n.SetWorldPosition(v); },
                worldPosition, duration);
}

Tween LocalMove(Node& node, Vec3 localPosition, float duration) {
  return OnNode(node, [](Node& n) { return n.LocalPosition(); }, [](Node& n, Vec3 v) { n.SetLocalPosition(v); },
                localPosition, duration);
}

Tween Scale(Node& node, Vec3 localScale, float duration) {
  return OnNode(node, [](Node& n) { return n.LocalScale(); }, [](Node& n, Vec3 v) { n.SetLocalScale(v); },
                localScale, duration);
}

Tween Scale(Node& node, float uniformScale, float duration) {
  return Scale(node, Vec3{uniformScale, uniformScale, uniformScale}, duration);
}

Tween ScaleY(Node& node, float localScaleY, float duration) {
  return OnNode(
      node, [](Node& n) { return n.LocalScale().y; },
      [](Node& n, float y) {
        // x and z are read afresh on every step, which keeps changes made to them while the tween
        // runs.
        Vec3 s = n.LocalScale();
        n.SetLocalScale({s.x, y, s.z});
      },
      localScaleY, duration);
}

}  // namespace engine::tween

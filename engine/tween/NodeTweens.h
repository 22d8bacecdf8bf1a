#pragma once
// Tweens of a node's transform. The node is their target (tween::Kill(&node) finds them) and they
// are bound to its lifetime. Default ease: quadratic ease-out, like every value tween.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
}

namespace engine::tween {

Tween Move(Node& node, Vec3 worldPosition, float duration);
Tween LocalMove(Node& node, Vec3 localPosition, float duration);
Tween Scale(Node& node, Vec3 localScale, float duration);
Tween Scale(Node& node, float uniformScale, float duration);
Tween ScaleY(Node& node, float localScaleY, float duration);

}  // namespace engine::tween

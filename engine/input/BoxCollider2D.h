#pragma once
// An axis-aligned box in its node's space (centre `offset`, full `size`), turned and scaled with
// the node; what Physics2D picks at a world point.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry;

class BoxCollider2D : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{};

  bool ContainsWorldPoint(Vec2 world) const;

  // Editor data: "BoxCollider2D" with "size" and "offset".
  static void Register(ComponentRegistry& registry);
};

}  // namespace engine

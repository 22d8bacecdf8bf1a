/*
 * Tests a point by carrying it back into the node's space and measuring it from the box centre.
 */
#include "engine/input/BoxCollider2D.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::ContainsWorldPoint(Vec2 world) const {
  const Vec2 local = GetNode().WorldMatrix().Inverse().Apply(world) - offset;
  // Points on the edge count as inside. The absolute size lets a negative one work: -2 still spans
  // -1 to 1.
  return std::abs(local.x) <= std::abs(size.x) * 0.5f && std::abs(local.y) <= std::abs(size.y) * 0.5f;
}

void BoxCollider2D::Register(ComponentRegistry& registry) {
  registry.Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, FieldReader& f) {
    f.Read("size", c.size);
    f.Read("offset", c.offset);
  });
}

}  // namespace engine

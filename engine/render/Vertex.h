#pragma once
// One corner of a triangle as backends draw it: screen pixels from the top-left, colour 0..1,
// texture coordinates 0..1 from the texture's top-left.
#include "engine/core/Math.h"

namespace engine::render {

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

}  // namespace engine::render

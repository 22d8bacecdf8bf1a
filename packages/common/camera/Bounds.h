#pragma once
// An axis-aligned box: its centre and half extents.
#include "engine/core/Math.h"

namespace Common {

struct Bounds {
  engine::Vec3 center{};
  engine::Vec3 extents{};

  engine::Vec3 Size() const { return extents * 2; }
};

}  // namespace Common

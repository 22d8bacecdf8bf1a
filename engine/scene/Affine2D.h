#pragma once
// A 2D affine transform (x' = a*x + c*y + tx, y' = b*x + d*y + ty): enough for a 2D scene whose
// nodes turn only about z.
#include "engine/core/Math.h"

namespace engine {

struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translate * rotate(z degrees) * scale.
  static Affine2D TRS(Vec2 translation, float degrees, Vec2 scale);

  Affine2D operator*(const Affine2D& o) const;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The identity when the transform is singular (a zero scale).
  Affine2D Inverse() const;
};

}  // namespace engine

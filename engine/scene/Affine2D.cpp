/*
 * Builds, multiplies and inverts 2D affine transforms; in a product, the right-hand transform acts
 * on a point first.
 */
#include "engine/scene/Affine2D.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2D Affine2D::TRS(Vec2 translation, float degrees, Vec2 scale) {
  // Most nodes never turn: skip the trigonometry for them.
  const float rad = degrees * std::numbers::pi_v<float> / 180.f;
  const float cs = degrees == 0 ? 1.f : std::cos(rad), sn = degrees == 0 ? 0.f : std::sin(rad);
  // Turning 90 degrees with scale (2, 3) gives about a = 0, b = 2, c = -3, d = 0, so (1, 0) lands
  // on (0, 2).
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

Affine2D Affine2D::operator*(const Affine2D& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
  const float det = a * d - b * c;
  if (std::abs(det) < 1e-12f) return {};
  const float inv = 1.f / det;
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine

/*
 * Measures signed and full-turn angles, samples a Bezier curve and places points beside a straight
 * path. GetPathPoints takes its step count from GetNnumber and then asks GetPoint for each sample,
 * which works on a fresh copy of the control points, so the caller's span is never changed. The
 * functions share no state and can be called in any order.
 */
#include "packages/common/util/Utils.h"

#include <algorithm>
#include <cmath>

namespace Common {
namespace {

using engine::kRadToDeg;
using engine::Vec3;

float SqrLength(Vec3 v) { return Vec3::Dot(v, v); }

// Unsigned angle between two vectors; 0 when either is (nearly) zero.
float UnsignedAngle(Vec3 from, Vec3 to) {
  // The squared lengths are multiplied as doubles because their product could overflow or vanish
  // in a float; the root is the product of both lengths.
  const double d = std::sqrt(static_cast<double>(SqrLength(from)) * static_cast<double>(SqrLength(to)));
  if (d < 1e-15) return 0;
  // Rounding can push the quotient just past 1, for which acos would give NaN.
  const double cosine = std::clamp(static_cast<double>(Vec3::Dot(from, to)) / d, -1.0, 1.0);
  return static_cast<float>(std::acos(cosine)) * kRadToDeg;
}

// Rodrigues' rotation of v by `degrees` about `axis` (no rotation about a zero axis).
Vec3 Rotate(Vec3 v, float degrees, Vec3 axis) {
  const Vec3 k = axis.Normalized();
  const float radians = degrees / kRadToDeg;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return v * c + Vec3::Cross(k, v) * s + k * (Vec3::Dot(k, v) * (1 - c));
}

}  // namespace

float Utils::GetAngle_180(Vec3 from, Vec3 to, Vec3 axis) {
  // A zero dot product counts as positive, so exactly opposite vectors give +180.
  const float sign = Vec3::Dot(axis, Vec3::Cross(from, to)) >= 0 ? 1.f : -1.f;
  return UnsignedAngle(from, to) * sign;
}

float Utils::GetAngle_360(Vec3 from, Vec3 to, Vec3 axis) {
  const float angle = UnsignedAngle(from, to);
  const Vec3 cross = Vec3::Cross(from, to);
  const float c = axis.x != 0 ? cross.x : axis.y != 0 ? cross.y : cross.z;
  return c > 0 ? angle : 360 - angle;
}

int Utils::GetNnumber(std::span<const Vec3> points) {
  float s = 0;
  for (std::size_t i = 0; i + 2 < points.size(); ++i) s += Vec3::Distance(points[i], points[i + 1]);
  // A sum no larger than the point count is doubled: for 4 points, a sum of 3 gives 6, which
  // GetPathPoints turns into 12 steps and 13 samples.
  const float n = s > static_cast<float>(points.size()) ? s : 2 * s;
  return static_cast<int>(n);
}

Vec3 Utils::GetPoint(std::span<const Vec3> points, int pointNumber, int Index) {
  if (points.empty()) throw std::invalid_argument("GetPoint: no control points");
  // A non-positive sample count stands for the end of the curve.
  const float t =
      Index > 0 ? std::clamp(static_cast<float>(pointNumber) / static_cast<float>(Index), 0.f, 1.f) : 1.f;
  // De Casteljau: replace the points by the interpolations between neighbours until one is left.
  std::vector<Vec3> level(points.begin(), points.end());
  for (std::size_t n = level.size(); n > 1; --n) {
    // Working in place is sound because entry i reads only itself and entry i + 1, which this pass
    // has not yet overwritten. With t = 0.5, heights 0, 10, 0 become 5, 5 and then 5.
    for (std::size_t i = 0; i + 1 < n; ++i) level[i] = Vec3::LerpUnclamped(level[i], level[i + 1], t);
  }
  return level.front();
}

std::vector<Vec3> Utils::GetPathPoints(std::span<const Vec3> points) {
  const int n = GetNnumber(points);
  const int count = n < 2 ? 2 : 2 * n;
  std::vector<Vec3> samples;
  samples.reserve(static_cast<std::size_t>(count) + 1);
  for (int p = 0; p <= count; ++p) samples.push_back(GetPoint(points, p, count));
  return samples;
}

Vec3 Utils::GetPathZeroPos(Vec3 pos1, Vec3 pos2, Vec3 rotAxis, float width, float percent) {
  const Vec3 dir = (pos2 - pos1).Normalized();
  // From (0,0,0) to (10,0,0) about the z axis, side is (0,1,0); width 2 at percent 0.5 therefore
  // gives (5,2,0).
  const Vec3 side = Rotate(pos1 - pos2, -90, rotAxis).Normalized();
  const float dist = Vec3::Distance(pos1, pos2) * percent;
  return pos1 + dir * dist + side * width;
}

// With width 200, a fill of 0.25 gives -150; a fill of 1 or more gives 0.
float Utils::GetFillX(float width, float f) { return std::min((f - 1) * width, 0.f); }

float Utils::GetFloatDis(float f1, float f2) { return std::fabs(f1 - f2); }

}  // namespace Common

/*
 * Cuts the subject by one clip edge after another, so each pass works on what the previous one
 * left. a_ holds the current polygon and b_ receives the cut one; swapping them reuses their
 * memory.
 */
#include "engine/render/PolygonClipper.h"

namespace engine::render {
namespace {

float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

ClipVertex Lerp(const ClipVertex& p, const ClipVertex& q, float t) {
  return {p.position + (q.position - p.position) * t, p.uv + (q.uv - p.uv) * t};
}

}  // namespace

float SignedArea2(std::span<const Vec2> polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vec2 p = polygon[i];
    Vec2 q = polygon[(i + 1) % polygon.size()];
    area += p.x * q.y - q.x * p.y;
  }
  return area;
}

std::span<const ClipVertex> PolygonClipper::Clip(std::span<const ClipVertex> subject, std::span<const Vec2> clip) {
  a_.assign(subject.begin(), subject.end());
  if (clip.size() < 3) {
    a_.clear();
    return a_;
  }
  // Inside is to the left of each edge for a counter-clockwise clip polygon.
  const float orientation = SignedArea2(clip) >= 0 ? 1.f : -1.f;
  for (std::size_t e = 0; e < clip.size() && a_.size() >= 3; ++e) {
    const Vec2 from = clip[e];
    const Vec2 to = clip[(e + 1) % clip.size()];
    side_.clear();
    bool anyOut = false;
    for (const ClipVertex& v : a_) {
      // Flipping the sign for a clockwise clip makes inside non-negative for both windings.
      side_.push_back(Cross(from, to, v.position) * orientation);
      anyOut = anyOut || side_.back() < 0;
    }
    if (!anyOut) continue;  // wholly inside this edge: nothing to cut
    b_.clear();
    for (std::size_t i = 0; i < a_.size(); ++i) {
      const std::size_t j = (i + 1) % a_.size();
      const float dp = side_[i];
      const float dq = side_[j];
      if (dp >= 0) b_.push_back(a_[i]);
      // Distances 3 and -1 give t = 3 / 4. The two ends lie on different sides here, so the
      // divisor cannot be zero, and the clip edge's length, a factor in both distances, cancels
      // out.
      if ((dp >= 0) != (dq >= 0)) b_.push_back(Lerp(a_[i], a_[j], dp / (dp - dq)));
    }
    a_.swap(b_);
  }
  if (a_.size() < 3) a_.clear();
  return a_;
}

}  // namespace engine::render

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
    b_.clear();
    for (std::size_t i = 0; i < a_.size(); ++i) {
      const ClipVertex& p = a_[i];
      const ClipVertex& q = a_[(i + 1) % a_.size()];
      const float dp = Cross(from, to, p.position) * orientation;
      const float dq = Cross(from, to, q.position) * orientation;
      if (dp >= 0) b_.push_back(p);
      if ((dp >= 0) != (dq >= 0)) b_.push_back(Lerp(p, q, dp / (dp - dq)));
    }
    a_.swap(b_);
  }
  if (a_.size() < 3) a_.clear();
  return a_;
}

}  // namespace engine::render

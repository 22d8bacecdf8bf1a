/*
 * Signed distances, negative inside, for the basic shapes, and the ramps that turn a distance in
 * pixels into coverage. The functions keep no state, so callers can combine their results freely.
 */
#include "Sdf.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
float Len(Vec a) { return std::sqrt(Dot(a, a)); }
}  // namespace

float SdCircle(Vec p, Vec c, float r) { return Len(Sub(p, c)) - r; }

float SdEllipse(Vec p, Vec c, float rx, float ry) {
  Vec d{(p.x - c.x) / rx, (p.y - c.y) / ry};
  float k = Len(d);
  // At the centre the gradient below is 0, so the smaller radius answers instead.
  if (k < 1e-6f) return -std::min(rx, ry);
  // The implicit value k - 1 divided by its gradient: close to the true distance near the edge.
  float g = Len(Vec{d.x / rx, d.y / ry});
  return (k - 1) * k / g;
}

float SdSegment(Vec p, Vec a, Vec b, float r) {
  Vec pa = Sub(p, a), ba = Sub(b, a);
  // The clamp gives round ends; a segment of no length becomes a circle.
  float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-9f), 0.f, 1.f);
  return Len(Vec{pa.x - ba.x * h, pa.y - ba.y * h}) - r;
}

float SdBox(Vec p, Vec c, Vec half, float corner) {
  float qx = std::fabs(p.x - c.x) - half.x + corner;
  float qy = std::fabs(p.y - c.y) - half.y + corner;
  return Len(Vec{std::max(qx, 0.f), std::max(qy, 0.f)}) + std::min(std::max(qx, qy), 0.f) - corner;
}

// Takes the nearest edge and flips the sign at each edge crossed level with p, so either winding
// works. At least one corner is required.
float SdPolygon(Vec p, const std::vector<Vec>& v) {
  float d = Dot(Sub(p, v[0]), Sub(p, v[0]));
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    Vec e = Sub(v[j], v[i]), w = Sub(p, v[i]);
    float h = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-9f), 0.f, 1.f);
    Vec b{w.x - e.x * h, w.y - e.y * h};
    d = std::min(d, Dot(b, b));
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// Half covered on the edge itself, with a ramp one pixel wide.
float Edge(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

float Smoothstep(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

float Soft(float distance, float width) { return 1 - Smoothstep(-width * 0.5f, width * 0.5f, distance); }

}  // namespace art

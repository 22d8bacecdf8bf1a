/*
 * Turns shapes given as signed distances into painted pixels. FillShape takes each pixel of a box
 * into local space with Place::ToLocal, asks the shape for its distance and the paint for its
 * colour there, and hands both to the canvas as coverage and colour. The emblems are built from
 * the primitives of Sdf.h, joined by minimum and trimmed by maximum, so they can be combined and
 * drawn at any scale.
 */
#include "Emblems.h"

#include "Sdf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180.f;

// With y pointing down a positive angle turns clockwise on screen: (1, 0) by 90 degrees becomes
// (0, 1), which is downwards.
Vec Rotate(Vec v, float degrees) {
  const float a = degrees * kDegree;
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// Both ends are included, so there are steps + 1 points, and an end angle below the start runs the
// arc backwards. `steps` divides, so it must be at least 1.
std::vector<Vec> Arc(Vec centre, float radius, float fromDegrees, float toDegrees, int steps) {
  std::vector<Vec> points;
  for (int i = 0; i <= steps; ++i) {
    const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps) * kDegree;
    points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return points;
}

}  // namespace

Vec Place::ToLocal(Vec pixel) const {
  return Rotate({(pixel.x - centre.x) / scale, (pixel.y - centre.y) / scale}, -angle);
}

void FillShape(Canvas& c, const Place& at, float reach, const LocalDistance& shape, const LocalPaint& paint,
               float feather) {
  // Half the side of the pixel box: the reach in pixels plus room for the blur and the
  // anti-aliased edge. A reach of 1 at 50 pixels per unit with a feather of 6 gives 58; what a
  // shape has beyond the box is not drawn.
  const float r = reach * at.scale + feather + 2;
  c.Fill(
      [&](Vec p) {
        // Scaled to pixels, because Edge and Soft measure their ramps in pixels whatever the size
        // of the drawing.
        const float d = shape(at.ToLocal(p)) * at.scale;
        return feather > 0 ? Soft(d, feather) : Edge(d);
      },
      [&](Vec p) { return paint(at.ToLocal(p)); }, static_cast<int>(at.centre.x - r), static_cast<int>(at.centre.y - r),
      static_cast<int>(at.centre.x + r + 1), static_cast<int>(at.centre.y + r + 1));
}

void DropShadow(Canvas& c, const Place& at, float reach, const LocalDistance& shape, Vec offset, float feather,
                float alpha) {
  // Reading the shape at p - offset moves it by +offset, and the reach grows by the same length so
  // that the moved copy still fits the box.
  FillShape(
      c, at, reach + std::hypot(offset.x, offset.y), [&](Vec p) { return shape({p.x - offset.x, p.y - offset.y}); },
      Solid(Rgba{0.05f, 0.04f, 0.12f, alpha}), feather);
}

LocalPaint Linear(Rgba from, Rgba to, Vec a, Vec b) {
  return [=](Vec p) {
    const Vec ab{b.x - a.x, b.y - a.y};
    // The projection onto the line from a to b, 0 at a and 1 at b; the two points must differ, or
    // this divides by zero.
    const float t = ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y);
    return Mix(from, to, std::clamp(t, 0.f, 1.f));
  };
}

LocalPaint Radial(Rgba inner, Rgba outer, Vec centre, float radius) {
  return [=](Vec p) { return Mix(inner, outer, std::clamp(std::hypot(p.x - centre.x, p.y - centre.y) / radius, 0.f, 1.f)); };
}

LocalPaint Solid(Rgba colour) {
  return [=](Vec) { return colour; };
}

float Star(Vec p, Vec centre, float outer, float inner, int points) {
  std::vector<Vec> poly;
  for (int i = 0; i < points * 2; ++i) {
    // Starts straight up and alternates outer and inner corners: five points give ten corners, 36
    // degrees apart.
    const float a = (-90.f + 180.f * static_cast<float>(i) / points) * kDegree;
    const float r = i % 2 == 0 ? outer : inner;
    poly.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return SdPolygon(p, poly);
}

float Ring(Vec p, Vec centre, float radius, float halfWidth) {
  // The absolute distance to the circle makes a line of it: radius 0.5 and half-width 0.055 cover
  // 0.445 to 0.555.
  return std::fabs(SdCircle(p, centre, radius)) - halfWidth;
}

float Turned(Vec p, Vec centre, float degrees, const std::function<float(Vec)>& shape) {
  const Vec local = Rotate({p.x - centre.x, p.y - centre.y}, -degrees);
  return shape({local.x + centre.x, local.y + centre.y});
}

float Polyline(Vec p, const std::vector<Vec>& points, float halfWidth) {
  float d = 1e9f;
  for (std::size_t i = 1; i < points.size(); ++i) d = std::min(d, SdSegment(p, points[i - 1], points[i], halfWidth));
  return d;
}

float Union(float a, float b) { return std::min(a, b); }

float Cut(float a, float b) { return std::max(a, -b); }

float CurrencySign(Vec p) {
  static const std::vector<Vec> stroke = [] {
    std::vector<Vec> top = Arc({0, -0.19f}, 0.19f, -25, -270, 20);
    std::vector<Vec> bottom = Arc({0, 0.19f}, 0.19f, -90, 155, 20);
    // Both arcs meet at the origin, so the second one's first point is dropped.
    top.insert(top.end(), bottom.begin() + 1, bottom.end());
    return top;
  }();
  return Union(Polyline(p, stroke, 0.065f), SdSegment(p, {0, -0.52f}, {0, 0.52f}, 0.05f));
}

float Bow(Vec p) {
  auto loop = [&](float side) {
    return Turned(p, {side * 0.2f, -0.08f}, side * -28.f, [&](Vec q) {
      return Cut(SdEllipse(q, {side * 0.2f, -0.08f}, 0.25f, 0.15f), SdEllipse(q, {side * 0.17f, -0.08f}, 0.11f, 0.05f));
    });
  };
  const float tails = Union(SdPolygon(p, {{-0.04f, 0.0f}, {-0.3f, 0.42f}, {-0.2f, 0.46f}, {-0.12f, 0.36f}, {0.02f, 0.05f}}),
                            SdPolygon(p, {{0.04f, 0.0f}, {0.3f, 0.42f}, {0.2f, 0.46f}, {0.12f, 0.36f}, {-0.02f, 0.05f}}));
  return Union(Union(loop(-1), loop(1)), Union(tails, SdBox(p, {0, -0.06f}, {0.09f, 0.09f}, 0.04f)));
}

float Bag(Vec p) {
  const float body = SdPolygon(p, {{-0.36f, -0.2f}, {0.36f, -0.2f}, {0.44f, 0.46f}, {-0.44f, 0.46f}}) - 0.03f;
  // The maximum with a half-plane keeps half a ring: here the part above y = -0.2, for the slot
  // below the part under y = -0.02.
  const float handle = std::max(Ring(p, {0, -0.2f}, 0.19f, 0.045f), p.y + 0.2f);
  const float slot = std::max(Ring(p, {0, -0.02f}, 0.13f, 0.03f), -(p.y + 0.02f));
  return Union(Cut(body, slot), handle);
}

float PlayButton(Vec p) {
  const float triangle = SdPolygon(p, {{-0.15f, -0.26f}, {0.28f, 0.0f}, {-0.15f, 0.26f}}) - 0.03f;
  return Union(Ring(p, {0, 0}, 0.5f, 0.055f), triangle);
}

float Cup(Vec p) {
  const float body = Union(SdBox(p, {-0.06f, 0.12f}, {0.3f, 0.26f}, 0.14f), SdBox(p, {-0.06f, -0.06f}, {0.3f, 0.08f}, 0.02f));
  // Keeps the ring right of x = 0.2; the body ends at 0.24, so the two overlap and no gap shows.
  const float handle = std::max(Ring(p, {0.26f, 0.1f}, 0.14f, 0.045f), 0.2f - p.x);
  const float saucer = SdEllipse(p, {-0.04f, 0.44f}, 0.5f, 0.07f);
  float steam = 1e9f;
  for (int i = -1; i <= 1; ++i) {
    std::vector<Vec> wave;
    for (int k = 0; k <= 12; ++k) {
      const float t = static_cast<float>(k) / 12;
      wave.push_back({-0.06f + i * 0.16f + 0.05f * std::sin(t * 2 * std::numbers::pi_v<float>), -0.2f - t * 0.28f});
    }
    steam = Union(steam, Polyline(p, wave, 0.028f));
  }
  return Union(Union(body, handle), Union(saucer, steam));
}

float MusicNotes(Vec p) {
  const float heads = Union(Turned(p, {-0.24f, 0.34f}, -20, [](Vec q) { return SdEllipse(q, {-0.24f, 0.34f}, 0.15f, 0.11f); }),
                            Turned(p, {0.26f, 0.24f}, -20, [](Vec q) { return SdEllipse(q, {0.26f, 0.24f}, 0.15f, 0.11f); }));
  const float stems = Union(SdSegment(p, {-0.115f, 0.32f}, {-0.115f, -0.36f}, 0.035f),
                            SdSegment(p, {0.385f, 0.22f}, {0.385f, -0.46f}, 0.035f));
  const float beam = SdPolygon(p, {{-0.15f, -0.3f}, {0.42f, -0.42f}, {0.42f, -0.28f}, {-0.15f, -0.16f}});
  return Union(Union(heads, stems), beam);
}

}  // namespace art

/*
 * Builds each bottle from a right-hand profile, running from a point on the axis up to the mouth,
 * and derives the rest by mirroring, offsetting or turning it. The outlines mirror all but the
 * axis point, the mask cuts the same walls into convex slices, and the tilt clips take their peaks
 * from a search over angles. Nothing is cached, so a changed profile shows in the next call. The
 * profile must not be empty, since its ends are read unchecked.
 */
#include "BottleShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr float kUnitHeight = 0.875f;

Vec Rotate(Vec p, float degrees) {
  float a = degrees * std::numbers::pi_v<float> / 180.f;
  return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

float Cross(Vec o, Vec a, Vec b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects counter-clockwise order and wraps round the end to test every corner. The small negative
// tolerance lets points along a straight wall, whose cross product may round to just below zero,
// count as convex.
bool IsConvex(const std::vector<Vec>& poly) {
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec& a = poly[i];
    const Vec& b = poly[(i + 1) % poly.size()];
    const Vec& c = poly[(i + 2) % poly.size()];
    if (Cross(a, b, c) < -1e-6f) return false;
  }
  return true;
}

// A quarter circle from angle a0 to a1 (degrees) around a centre, `steps` segments, end included.
void Arc(std::vector<Vec>& out, Vec centre, float radius, float a0, float a1, int steps) {
  // Starts at step 1 because the profile already ends where the arc begins: the tube's first
  // point, y = -2.3, is the centre's -1.8 less the radius 0.5.
  for (int i = 1; i <= steps; ++i) {
    float a = (a0 + (a1 - a0) * i / steps) * std::numbers::pi_v<float> / 180.f;
    out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
}

// An S-curve from the current last point to `to`, for shoulders.
void Shoulder(std::vector<Vec>& out, Vec to, int steps) {
  Vec from = out.back();
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    // Only x follows the smooth curve, whose slope is zero at both ends, so the shoulder leaves
    // and meets the walls vertically.
    float s = t * t * (3 - 2 * t);
    out.push_back({from.x + (to.x - from.x) * s, from.y + (to.y - from.y) * t});
  }
}

// Straight wall with intermediate points, so that bottom points also lie along it.
void Wall(std::vector<Vec>& out, Vec to, int steps) {
  Vec from = out.back();
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    out.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
}

}  // namespace

std::vector<Vec> BottleShape::InnerPolygon() const {
  std::vector<Vec> poly(profile.begin(), profile.end());
  for (size_t i = profile.size() - 1; i >= 1; --i) poly.push_back({-profile[i].x, profile[i].y});
  return poly;
}

std::vector<Vec> BottleShape::OuterPolygon() const {
  std::vector<Vec> right;
  for (size_t i = 0; i < profile.size(); ++i) {
    Vec prev = profile[i == 0 ? 0 : i - 1];
    Vec next = profile[std::min(i + 1, profile.size() - 1)];
    // The direction at a point comes from its two neighbours, which evens out the bend there. The
    // ends have only one, so theirs is forced: level at the bottom, giving a normal straight down,
    // and upright at the mouth, giving one straight out.
    Vec tangent{next.x - prev.x, next.y - prev.y};
    if (i == 0) tangent = {1, 0};
    if (i + 1 == profile.size()) tangent = {0, 1};
    float len = std::sqrt(tangent.x * tangent.x + tangent.y * tangent.y);
    Vec normal{tangent.y / len, -tangent.x / len};  // outward for a right half walked upwards
    right.push_back({profile[i].x + normal.x * wall, profile[i].y + normal.y * wall});
  }
  right.front().x = 0;
  std::vector<Vec> poly(right.begin(), right.end());
  for (size_t i = right.size() - 1; i >= 1; --i) poly.push_back({-right[i].x, right[i].y});
  return poly;
}

std::vector<std::vector<Vec>> BottleShape::MaskPieces() const {
  auto slice = [this](size_t from, size_t to) {
    std::vector<Vec> poly;
    for (size_t i = from; i <= to; ++i) poly.push_back(profile[i]);
    for (size_t i = to + 1; i-- > from;) {
      if (profile[i].x > 1e-6f) poly.push_back({-profile[i].x, profile[i].y});
    }
    return poly;
  };
  std::vector<std::vector<Vec>> pieces;
  size_t start = 0;
  // Grows each piece row by row until one more would make it concave, then starts the next at the
  // same row, so that neighbours share an edge and leave no gap. A single slice needs no test, as
  // two mirrored rows form a convex shape.
  while (start + 1 < profile.size()) {
    size_t end = start + 1;
    while (end + 1 < profile.size() && IsConvex(slice(start, end + 1))) ++end;
    pieces.push_back(slice(start, end));
    start = end;
  }
  return pieces;
}

std::vector<Vec> BottleShape::BottomPoints() const {
  std::vector<Vec> points;
  for (size_t i = profile.size() - 1; i >= 1; --i) points.push_back({-profile[i].x, profile[i].y});
  for (const Vec& p : profile) points.push_back(p);
  return points;
}

float BottleShape::RimHalfWidth() const { return MouthHalfWidth() + wall + rimFlare; }

Vec BottleShape::Lip(bool left) const { return {left ? -RimHalfWidth() : RimHalfWidth(), RimTop()}; }

// Steps the tilt by a quarter degree until the mouth's left corner stands no higher above the
// lowest inner point than the water is deep. The upright tube has its mouth 1.7 + 2.3 = 4.0 above
// the bottom, over the 3.5 of four units, so even that fill must tilt. A result of 180 means that
// no smaller angle was enough.
float BottleShape::FlowAngle(int units) const {
  float level = units * kUnitHeight;
  std::vector<Vec> points = BottomPoints();
  Vec corner{-MouthHalfWidth(), MouthY()};
  for (float angle = 0; angle < 180; angle += 0.25f) {
    float lowest = 1000;
    for (const Vec& p : points) lowest = std::min(lowest, Rotate(p, angle).y);
    if (Rotate(corner, angle).y - lowest <= level) return angle;
  }
  return 180;
}

std::vector<float> BottleShape::RotValues() const {
  std::vector<float> values;
  for (int units = 4; units >= 1; --units) values.push_back(std::round(FlowAngle(units)));
  return values;
}

std::vector<ClipKey> BottleShape::Clip(int k, bool left) const {
  // The water that stays (3 - k units) rests just below the mouth at the peak; an emptied
  // bottle tips further so that its last unit runs out.
  int left_units = 3 - k;
  // With k = 1 two units stay and the peak is FlowAngle(2) - 1; with k = 3 none stay and it is
  // FlowAngle(1) + 14.
  float peak = left_units > 0 ? FlowAngle(left_units) - 1.f : FlowAngle(1) + 14.f;
  float sign = left ? 1.f : -1.f;
  return {
      {0.00f, 0.f},
      {0.55f, sign * peak},
      {1.35f, sign * (peak + 3.f)},
      {2.05f, 0.f},
  };
}

std::vector<BottleShape> AllBottleShapes() {
  std::vector<BottleShape> shapes;

  // A test tube: round bottom, straight walls.
  BottleShape tube;
  tube.name = "Tube";
  tube.profile = {{0, -2.3f}};
  Arc(tube.profile, {0, -1.8f}, 0.5f, -90, 0, 9);
  Wall(tube.profile, {0.5f, 1.7f}, 6);
  shapes.push_back(tube);

  // A flask: flat bottom with round corners, a shoulder and a narrow neck.
  BottleShape flask;
  flask.name = "Flask";
  flask.profile = {{0, -2.3f}, {0.38f, -2.3f}};
  Arc(flask.profile, {0.38f, -2.08f}, 0.22f, -90, 0, 5);
  Wall(flask.profile, {0.6f, 0.85f}, 5);
  Shoulder(flask.profile, {0.37f, 1.35f}, 6);
  Wall(flask.profile, {0.37f, 1.75f}, 2);
  flask.rimFlare = 0.09f;
  shapes.push_back(flask);

  // A vial: wide round-cornered base tapering towards a short waisted neck.
  BottleShape vial;
  vial.name = "Vial";
  vial.profile = {{0, -2.3f}, {0.23f, -2.3f}};
  Arc(vial.profile, {0.23f, -1.95f}, 0.35f, -90, 0, 7);
  Wall(vial.profile, {0.5f, 1.2f}, 6);
  Shoulder(vial.profile, {0.42f, 1.5f}, 4);
  Wall(vial.profile, {0.44f, 1.72f}, 2);
  vial.wall = 0.1f;
  shapes.push_back(vial);

  return shapes;
}

}  // namespace art

/*
 * Builds the interface's icon pictures from signed distance functions. Each glyph function takes a
 * point in glyph units and returns how far it lies from the shape, joining parts with Union and
 * carving with Cut. PaintGlyph maps canvas pixels into those units and paints the shape over its
 * shadow; Icon wraps that in a standard canvas, while the coloured pieces lay down their own
 * layers from back to front. DrawIcons runs them all and returns the finished pictures. Glyphs run
 * for many points per picture, so several keep their fixed outlines in function statics built on
 * first use.
 */
#include "UiIcons.h"

#include "Emblems.h"
#include "Sdf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::ui {
namespace {

constexpr float kStroke = 0.072f;  // half the width of a glyph's strokes
constexpr float kDegree = std::numbers::pi_v<float> / 180.f;
// The stroke through the no-connection sign.
constexpr Vec kSlashFrom{-0.3f, -0.38f}, kSlashTo{0.4f, 0.32f};

}  // namespace

float GlyphAddBottle(Vec p) {
  // A bottle with a neck and shoulders, half full, and a plus badge cut into its lower right.
  static const std::vector<Vec> outline = [] {
    // The right half runs from the top of the axis to the bottom, so its first and last points
    // have x = 0.
    const std::vector<Vec> half = {{0, -0.27f}, {0.085f, -0.27f}, {0.085f, -0.16f}, {0.15f, -0.11f}, {0.19f, -0.04f},
                                   {0.2f, 0.03f},  {0.2f, 0.3f},    {0.18f, 0.36f},  {0.12f, 0.39f}, {0, 0.39f}};
    std::vector<Vec> points = half;
    // Mirrors the half back up the left side, skipping both axis points so that they are not
    // doubled: 10 points plus 8 make 18.
    for (auto it = half.rbegin() + 1; it != half.rend() - 1; ++it) points.push_back({-it->x, it->y});
    // Moves the finished bottle left to make room for the badge. The rim below is centred on the
    // same -0.08, so the two shifts must change together.
    for (Vec& v : points) v.x -= 0.08f;
    return points;
  }();
  const float inside = SdPolygon(p, outline);
  // The absolute value turns the filled outline into a band reaching 0.05 to either side of it.
  const float wall = std::fabs(inside) - 0.05f;
  // y grows downward, so 0.1 - p.y is negative below the water line, and the max keeps only the
  // part of that inside the bottle.
  const float water = std::max(inside, 0.1f - p.y);
  const float rim = SdBox(p, {-0.08f, -0.3f}, {0.135f, 0.045f}, 0.035f);
  // The hole's radius is 0.22 and the plus reaches 0.13 + 0.065 = 0.195 from the same centre,
  // which leaves a clear gap of 0.025 around the badge. The plus is joined after the cut, or it
  // would be cut away too.
  const float bottle = Cut(Union(Union(wall, water), rim), SdCircle(p, {0.2f, 0.21f}, 0.22f));
  const float plus = Union(SdSegment(p, {0.07f, 0.21f}, {0.33f, 0.21f}, 0.065f), SdSegment(p, {0.2f, 0.08f}, {0.2f, 0.34f}, 0.065f));
  return Union(bottle, plus);
}

float GlyphRestart(Vec p) {
  // With y down, growing angles turn clockwise on screen. The 290 degrees drawn leave a gap of 70
  // at the upper right for the arrowhead to point into.
  static const std::vector<Vec> arc = Arc({0, 0.02f}, 0.29f, -40, 250, 72);
  // Must equal the arc's end angle, since the arrowhead is built from this point and the direction
  // of travel there.
  const float theta = 250 * kDegree;
  const Vec at{0.29f * std::cos(theta), 0.02f + 0.29f * std::sin(theta)};
  const Vec along{-std::sin(theta), std::cos(theta)}, out{std::cos(theta), std::sin(theta)};
  // The tip lies 0.17 ahead of the arc's end; the two base corners lie 0.16 to either side and
  // 0.03 behind it, so the head covers the stroke's end.
  const std::vector<Vec> head = {{at.x + along.x * 0.17f, at.y + along.y * 0.17f},
                                 {at.x + out.x * 0.16f - along.x * 0.03f, at.y + out.y * 0.16f - along.y * 0.03f},
                                 {at.x - out.x * 0.16f - along.x * 0.03f, at.y - out.y * 0.16f - along.y * 0.03f}};
  return Union(Polyline(p, arc, kStroke), SdPolygon(p, head) - 0.02f);
}

float GlyphUndo(Vec p) {
  static const std::vector<Vec> path = [] {
    std::vector<Vec> points = {{-0.16f, -0.13f}};
    // The half circle's ends are level with the straight runs: 0.06 - 0.19 = -0.13 above and 0.06
    // + 0.19 = 0.25 below, so the stroke bends without a kink.
    for (const Vec& v : Arc({0.09f, 0.06f}, 0.19f, -90, 90, 36)) points.push_back(v);
    points.push_back({-0.14f, 0.25f});
    return points;
  }();
  const float head = SdPolygon(p, {{-0.4f, -0.13f}, {-0.16f, -0.34f}, {-0.16f, 0.08f}}) - 0.025f;
  // Adding to p.x moves the path left by 0.03, tucking its start under the head, whose base is at
  // x = -0.16.
  return Union(Polyline({p.x + 0.03f, p.y}, path, kStroke), head);
}

float GlyphSettings(Vec p) {
  float teeth = 1e9f;
  for (int k = 0; k < 8; ++k)
    teeth = std::min(teeth, Turned(p, {0, 0}, 45.f * k, [](Vec q) { return SdBox(q, {0.35f, 0}, {0.085f, 0.085f}, 0.035f); }));
  // The teeth start at 0.35 - 0.085 = 0.265 from the centre, inside the disc's 0.3, so no seam
  // shows between tooth and wheel.
  return Cut(Union(SdCircle(p, {0, 0}, 0.3f), teeth), SdCircle(p, {0, 0}, 0.125f));
}

float GlyphClose(Vec p) {
  return Union(SdSegment(p, {-0.26f, -0.26f}, {0.26f, 0.26f}, 0.085f), SdSegment(p, {-0.26f, 0.26f}, {0.26f, -0.26f}, 0.085f));
}

float GlyphLock(Vec p) {
  static const std::vector<Vec> shackle = [] {
    std::vector<Vec> points = {{-0.17f, 0.02f}};
    // From 180 to 360 degrees is the upper half of the circle, as y points down. The legs then run
    // on to y = 0.02, below the body's top at -0.08, so that they join it.
    for (const Vec& v : Arc({0, -0.11f}, 0.17f, 180, 360, 36)) points.push_back(v);
    points.push_back({0.17f, 0.02f});
    return points;
  }();
  const float body = SdBox(p, {0, 0.13f}, {0.28f, 0.21f}, 0.07f);
  const float keyhole = Union(SdCircle(p, {0, 0.1f}, 0.062f), SdBox(p, {0, 0.18f}, {0.027f, 0.07f}, 0.02f));
  return Union(Cut(body, keyhole), Polyline(p, shackle, 0.065f));
}

// Dividing the point by 0.86 shrinks the drawing to 86%, and multiplying the result by 0.86 turns
// the distance back into this glyph's units. Without that, strokes and shadows would be measured
// wrongly.
float GlyphMusic(Vec p) { return MusicNotes({p.x / 0.86f + 0.02f, p.y / 0.86f}) * 0.86f; }

float GlyphSound(Vec p) {
  static const std::vector<Vec> inner = Arc({-0.04f, 0}, 0.19f, -48, 48, 24);
  static const std::vector<Vec> outer = Arc({-0.04f, 0}, 0.33f, -50, 50, 30);
  const float cone = SdPolygon(p, {{-0.38f, -0.1f}, {-0.24f, -0.1f}, {-0.06f, -0.27f}, {-0.06f, 0.27f}, {-0.24f, 0.1f}, {-0.38f, 0.1f}}) - 0.03f;
  // Shifts both waves right by 0.06, away from the cone. Their strokes stay 0.03 apart: the inner
  // ends at 0.19 + 0.055 = 0.245 and the outer begins at 0.33 - 0.055 = 0.275.
  const Vec q{p.x - 0.06f, p.y};
  return Union(cone, Union(Polyline(q, inner, 0.055f), Polyline(q, outer, 0.055f)));
}

float GlyphVibrate(Vec p) {
  const float phone = std::fabs(SdBox(p, {0, 0}, {0.14f, 0.27f}, 0.065f)) - 0.052f;
  const float slot = SdSegment(p, {-0.035f, -0.17f}, {0.035f, -0.17f}, 0.026f);
  float waves = 1e9f;
  for (float side : {-1.f, 1.f}) {
    auto zig = [side](float x, float half) {
      std::vector<Vec> points;
      // Five points step evenly from -half to half, the odd ones pushed 0.05 outward. For x = 0.27
      // and half = 0.17 the corners are at y = -0.17, -0.085, 0, 0.085 and 0.17.
      for (int k = 0; k <= 4; ++k) points.push_back({side * (x + (k % 2 ? 0.05f : 0)), -half + half * 0.5f * k});
      return points;
    };
    waves = std::min({waves, Polyline(p, zig(0.27f, 0.17f), 0.034f), Polyline(p, zig(0.37f, 0.09f), 0.034f)});
  }
  return Union(Union(phone, slot), waves);
}

float GlyphPrivacy(Vec p) {
  const std::vector<Vec> half = {{0, -0.4f}, {0.33f, -0.28f}, {0.32f, 0.02f}, {0.27f, 0.16f}, {0.17f, 0.29f}, {0, 0.41f}};
  std::vector<Vec> shield = half;
  // The first and last points lie on the axis and are left out of the mirrored side, so the
  // shield's outline has no repeated corner.
  for (auto it = half.rbegin() + 1; it != half.rend() - 1; ++it) shield.push_back({-it->x, it->y});
  const float check = Polyline(p, {{-0.15f, 0.0f}, {-0.035f, 0.12f}, {0.16f, -0.11f}}, 0.058f);
  return Cut(SdPolygon(p, shield) - 0.025f, check);
}

float GlyphNoWifi(Vec p) {
  // The fan is centred on -90 degrees, which is straight up, and spans 48 to each side. Radii grow
  // by 0.15 while strokes are 0.12 wide, leaving 0.03 between arcs.
  static const std::vector<std::vector<Vec>> arcs = {Arc({0, 0.27f}, 0.16f, -138, -42, 24),
                                                     Arc({0, 0.27f}, 0.31f, -138, -42, 30),
                                                     Arc({0, 0.27f}, 0.46f, -138, -42, 40)};
  float wifi = SdCircle(p, {0, 0.27f}, 0.075f);
  for (const auto& arc : arcs) wifi = std::min(wifi, Polyline(p, arc, 0.06f));
  // A wider stroke is cut from the arcs before the slash is laid in, leaving a clear margin of
  // 0.11 - 0.055 = 0.055 on both sides of it.
  return Union(Cut(wifi, SdSegment(p, kSlashFrom, kSlashTo, 0.11f)), SdSegment(p, kSlashFrom, kSlashTo, 0.055f));
}

float GlyphCheck(Vec p) { return Polyline(p, {{-0.3f, 0.02f}, {-0.09f, 0.23f}, {0.32f, -0.2f}}, 0.085f); }

float GlyphVideo(Vec p) {
  const float body = SdBox(p, {-0.08f, 0}, {0.25f, 0.2f}, 0.07f);
  // The rounding also closes a gap: it carries the lens's left edge from x = 0.19 to 0.16, past
  // the body's right edge at -0.08 + 0.25 = 0.17.
  const float lens = SdPolygon(p, {{0.19f, -0.03f}, {0.38f, -0.16f}, {0.38f, 0.16f}, {0.19f, 0.03f}}) - 0.03f;
  return Union(body, lens);
}

float GlyphPlus(Vec p) { return Union(SdSegment(p, {-0.28f, 0}, {0.28f, 0}, 0.09f), SdSegment(p, {0, -0.28f}, {0, 0.28f}, 0.09f)); }

float GlyphHint(Vec p) {
  // A light bulb with a screw base, a shine cut into the glass and rays above.
  const float glass = Union(SdCircle(p, {0, -0.07f}, 0.235f),
                            SdPolygon(p, {{-0.15f, 0.02f}, {0.15f, 0.02f}, {0.1f, 0.19f}, {-0.1f, 0.19f}}) - 0.02f);
  // This sweep lies to the upper left of the bulb's centre, inside the glass radius of 0.235.
  static const std::vector<Vec> shine = Arc({0, -0.07f}, 0.14f, 200, 265, 16);
  const float bulb = Cut(glass, Polyline(p, shine, 0.035f));
  const float base = Union(SdSegment(p, {-0.1f, 0.25f}, {0.1f, 0.25f}, 0.04f), SdSegment(p, {-0.06f, 0.335f}, {0.06f, 0.335f}, 0.04f));
  float rays = 1e9f;
  // Five rays 35 degrees apart, symmetric about straight up. They start 0.33 from the bulb's
  // centre, clear of the glass.
  for (float a : {-160.f, -125.f, -90.f, -55.f, -20.f}) {
    const Vec d{std::cos(a * kDegree), std::sin(a * kDegree)};
    rays = std::min(rays, SdSegment(p, {d.x * 0.33f, -0.07f + d.y * 0.33f}, {d.x * 0.42f, -0.07f + d.y * 0.42f}, 0.032f));
  }
  return Union(Union(bulb, base), rays);
}

float GlyphSymbols(Vec p) {
  // Three shapes, as the colour symbols draw them on the water.
  const float circle = SdCircle(p, {-0.19f, -0.14f}, 0.14f);
  const float triangle = SdPolygon(p, {{0.19f, -0.31f}, {0.36f, 0.0f}, {0.02f, 0.0f}}) - 0.015f;
  const float square = SdBox(p, {0, 0.22f}, {0.14f, 0.14f}, 0.025f);
  return Union(Union(circle, triangle), square);
}

// The third point, at y = 0.16, lies above the two lower corners at 0.3 and makes the notch in the
// base.
float GlyphArrowHead(Vec p) { return SdPolygon(p, {{0, -0.36f}, {0.34f, 0.3f}, {0, 0.16f}, {-0.34f, 0.3f}}) - 0.03f; }

float GlyphClock(Vec p) {
  const float ring = std::fabs(SdCircle(p, {0, 0.05f}, 0.3f)) - 0.062f;
  const float crown = Union(SdBox(p, {0, -0.33f}, {0.085f, 0.04f}, 0.02f), SdSegment(p, {0, -0.3f}, {0, -0.24f}, 0.04f));
  const float side = SdSegment(p, {0.24f, -0.2f}, {0.3f, -0.26f}, 0.045f);
  const float hands = Union(SdSegment(p, {0, 0.05f}, {0, -0.13f}, 0.05f), SdSegment(p, {0, 0.05f}, {0.13f, 0.12f}, 0.05f));
  return Union(Union(ring, crown), Union(side, hands));
}

float GlyphTruck(Vec p) {
  const float box = SdBox(p, {-0.12f, -0.04f}, {0.24f, 0.19f}, 0.04f);
  const float cab = SdPolygon(p, {{0.15f, -0.1f}, {0.3f, -0.1f}, {0.39f, 0.03f}, {0.39f, 0.15f}, {0.15f, 0.15f}}) - 0.02f;
  const float window = SdPolygon(p, {{0.2f, -0.05f}, {0.28f, -0.05f}, {0.33f, 0.03f}, {0.2f, 0.03f}});
  float body = Cut(Union(box, cab), window);
  float wheels = 1e9f;
  for (float x : {-0.2f, 0.25f}) {
    // The arches are cut from the body alone and the wheels gathered separately, since a wheel
    // already joined would be cut away with its arch. The gap round each tyre is 0.13 - 0.095 =
    // 0.035.
    body = Cut(body, SdCircle(p, {x, 0.2f}, 0.13f));
    wheels = std::min(wheels, Cut(SdCircle(p, {x, 0.2f}, 0.095f), SdCircle(p, {x, 0.2f}, 0.035f)));
  }
  return Union(body, wheels);
}

float GlyphBack(Vec p) {
  const float shaft = SdSegment(p, {-0.26f, 0}, {0.3f, 0}, 0.075f);
  return Union(shaft, Polyline(p, {{0.0f, -0.27f}, {-0.27f, 0}, {0.0f, 0.27f}}, 0.08f));
}

float GlyphHelp(Vec p) {
  static const std::vector<Vec> hook = [] {
    // Passing 360 keeps the sweep in one piece: it starts at the left, goes over the top and ends
    // at 420, the same as 60 degrees, at the lower right, where the two added points lead to the
    // stem.
    std::vector<Vec> points = Arc({0, -0.12f}, 0.17f, 195, 420, 32);
    points.push_back({0.02f, 0.06f});
    points.push_back({0.0f, 0.13f});
    return points;
  }();
  return Union(Polyline(p, hook, 0.075f), SdCircle(p, {0, 0.31f}, 0.075f));
}

void PaintGlyph(Canvas& c, float (*glyph)(Vec), Vec centre, float scale, const Canvas::PaintFn& paint) {
  // `scale` must not be zero, as every pixel is divided by it.
  auto local = [=](Vec p) { return Vec{(p.x - centre.x) / scale, (p.y - centre.y) / scale}; };
  // Multiplying by `scale` gives the distance back in pixels, the unit in which the shadow's sizes
  // are passed: at a scale of 100 they are 3.5 and 7.
  const Shape shape = [=](Vec p) { return glyph(local(p)) * scale; };
  Shadow(c, shape, scale * 0.035f, scale * 0.07f, 0.38f);
  if (paint) {
    Paint(c, shape, [=](Vec p) { return paint(local(p)); });
  } else {
    // The gradient spans one glyph unit, from white at y = -0.5 to pale blue at 0.5; the clamp
    // holds the end colours beyond that.
    Paint(c, shape, [=](Vec p) { return Mix(Hex(0xFFFFFF), Hex(0xE4EEF8), std::clamp(local(p).y + 0.5f, 0.f, 1.f)); });
  }
}

namespace {

UiPicture Icon(const std::string& name, float (*glyph)(Vec)) {
  Canvas c(112, 112);
  // Centred two pixels above the canvas's middle, which leaves more room below for the shadow.
  PaintGlyph(c, glyph, {56, 54}, 100);
  return {name, std::move(c)};
}

// The rewarded-ad badge for a button's corner: a white-rimmed orange chip with a video camera.
UiPicture AdBadge() {
  Canvas c(100, 84);
  const Shape chip = RoundBox(8, 6, 92, 70, 20);
  Shadow(c, chip, 4, 10, 0.35f);
  Paint(c, chip, Rgba{1, 1, 1, 1});
  const Shape inner = Grown(chip, -4.5f);
  Paint(c, inner, Vertical({{10, kOrange.light}, {36, kOrange.deep}, {66, kRed.deep}}));
  // The half-plane p.y - 36 is negative above row 36, so the shine covers only the upper part of
  // the chip, 3 pixels in from its edge.
  Paint(c, Intersect(Grown(inner, -3), [](Vec p) { return p.y - 36; }), Vertical({{13, Rgba{1, 1, 1, 0.5f}}, {36, Rgba{1, 1, 1, 0.08f}}}));
  PaintGlyph(c, GlyphVideo, {50, 38}, 84);
  return {"UI_AdBadge", std::move(c)};
}

// The padlock over a locked button: a steel shackle on a gold body with a dark keyhole.
UiPicture Lock() {
  Canvas c(96, 112);
  static const std::vector<Vec> shackle = [] {
    std::vector<Vec> points = {{30, 56}};
    for (const Vec& v : Arc({48, 38}, 18, 180, 360, 36)) points.push_back(v);
    points.push_back({66, 56});
    return points;
  }();
  // The path is static, so these lambdas use it without capturing it. It is painted twice, dark at
  // 7.5 and then light at 4.5, which leaves a dark rim 3 pixels wide.
  const Shape bow = [](Vec p) { return Polyline(p, shackle, 7.5f); };
  const Shape body = RoundBox(16, 50, 80, 102, 14);
  Shadow(c, Join(bow, body), 4, 10, 0.35f);
  Paint(c, bow, Hex(0x56657A));
  Paint(c, [](Vec p) { return Polyline(p, shackle, 4.5f); }, Vertical({{14, Hex(0xF4F8FC)}, {56, Hex(0xA9B7C8)}}));
  Raised r{body, kGold};
  // The shackle and body have already cast one joint shadow, so the body's own is turned off.
  // Painting the body after the shackle hides the legs' ends, which reach row 56 while the body
  // starts at 50.
  r.top = 50, r.flatFrom = 70, r.flatTo = 74, r.bottom = 102, r.glossBottom = 72, r.lip = 0, r.shadow = false, r.glossInset = 4;
  PaintRaised(c, r);
  const Shape keyhole = [](Vec p) { return Union(SdCircle(p, {48, 71}, 7), SdBox(p, {48, 81}, {3.5f, 9}, 2)); };
  Paint(c, keyhole, Hex(0x6B3A05));
  EdgeBand(c, keyhole, 2, 2, Hex(0x2E1802), true);
  return {"UI_Lock", std::move(c)};
}

UiPicture CloseButton() {
  Canvas c(112, 124);
  // The face is 96 pixels each way with a corner radius of 48, so it is a full circle, centred on
  // (56, 54), where the cross goes.
  Raised r{RoundBox(8, 6, 104, 102, 48), kRed};
  r.top = 6, r.flatFrom = 48, r.flatTo = 56, r.bottom = 102, r.glossBottom = 46, r.lip = 8;
  PaintRaised(c, r);
  PaintGlyph(c, GlyphClose, {56, 54}, 78);
  return {"UI_CloseBtn", std::move(c)};
}

// The network-error popup's sign: blue arcs struck through in red.
UiPicture NoWifi() {
  Canvas c(200, 200);
  const Vec centre{100, 96};
  const float scale = 190;
  PaintGlyph(c, GlyphNoWifi, centre, scale, [](Vec p) {
    // The test is slightly wider than the slash's own 0.055, by about one pixel at this scale, so
    // its soft edge is red too. The arcs are cut back to 0.11 and stay blue.
    if (SdSegment(p, kSlashFrom, kSlashTo, 0.06f) <= 0) return Mix(kRed.base, kRed.deep, std::clamp(p.y + 0.5f, 0.f, 1.f));
    return Mix(Hex(0x5AA8E8), Hex(0x2A5FA8), std::clamp(p.y + 0.5f, 0.f, 1.f));
  });
  return {"UI_NoWifi", std::move(c)};
}

// Soft golden rays for behind the reward, meant to turn slowly. Nothing in them is sharp, so 512
// texels serve the 760 canvas units they are shown at and cost half the memory of 720.
UiPicture Rays() {
  constexpr int kSide = 512;
  constexpr float k = kSide / 720.f;  // the drawing's measures are for a 720-texel picture
  Canvas c(kSide, kSide);
  const Vec o{kSide / 2.f, kSide / 2.f};
  constexpr int kRays = 14;
  c.Fill([o](Vec p) {
           // Dividing by k puts r in the 720-texel measures, where 360 is the middle of a side.
           // The distances below are all in that unit.
           const float dx = p.x - o.x, dy = p.y - o.y, r = std::hypot(dx, dy) / k;
           // Counts the angle in rays, so whole numbers are ray middles. Where atan2 jumps from
           // one end of its range to the other, the count goes from 7 to -7, both whole, so no
           // seam appears.
           const float a = std::atan2(dy, dx) / (2 * std::numbers::pi_v<float>) * kRays;
           const float across = std::fabs(a - std::round(a)) * 2;  // 0 on a ray's middle, 1 between rays
           // Rays narrow from 0.54 at the centre to 0.42 at r = 360.
           const float width = 0.42f + 0.12f * (1 - std::min(r / 360, 1.f));
           const float ray = 1 - Smoothstep(width - 0.12f, width + 0.08f, across);
           // Fades in between 10 and 80, where the rays would crowd together, and is gone by 355,
           // just short of the picture's sides.
           const float fade = (1 - Smoothstep(60, 355, r)) * Smoothstep(10, 80, r);
           return ray * fade;
         },
         [](Vec) { return Hex(0xFFE9A6, 0.62f); });
  c.Fill([o](Vec p) { return 1 - Smoothstep(0, 230, std::hypot(p.x - o.x, p.y - o.y) / k); }, [](Vec) { return Hex(0xFFF4C8, 0.55f); });
  return {"UI_Rays", std::move(c), {}, true};
}

UiPicture Glow() {
  Canvas c(360, 360);
  c.Fill([](Vec p) {
           const float t = std::min(std::hypot(p.x - 180, p.y - 180) / 180, 1.f);
           // The bell curve alone would still be about 0.011 at the rim, enough to leave a faint
           // edge; the second factor brings it to exactly zero.
           return std::exp(-t * t * 4.5f) * (1 - Smoothstep(0.8f, 1.f, t));
         },
         [](Vec) { return Hex(0xFFF1B0, 0.95f); });
  return {"UI_Glow", std::move(c), {}, true};
}

// The head of the hint's arrow, pointing up, white (the game tints it) on a dark rim.
UiPicture HintHead() {
  Canvas c(80, 80);
  // Scaled back to pixels, so that growing the shape by 5 gives a rim 5 pixels wide.
  const Shape head = [](Vec p) { return GlyphArrowHead({(p.x - 40) / 72, (p.y - 40) / 72}) * 72; };
  Paint(c, Grown(head, 5), Rgba{0.24f, 0.13f, 0, 0.7f});
  Paint(c, head, Rgba{1, 1, 1, 1});
  return {"UI_HintHead", std::move(c)};
}

// The halo round the hinted bottle: strongest along the edge of a tall rounded box, fading over
// 40 pixels outside and 24 inside, clear in the middle (so the empty glass never looks filled);
// stretched so that the box is the bottle's. White: the game tints it.
UiPicture HintGlow() {
  Canvas c(200, 520);
  c.Fill([](Vec p) {
           const float d = SdBox(p, {100, 260}, {60, 220}, 56);
           // Both branches are 1 at the edge, so the halo has no step there. The box lies 40
           // pixels from each side of the canvas, just the distance over which the outer fade
           // ends.
           return d < 0 ? Smoothstep(-24, -2, d) : 1 - Smoothstep(0, 40, d);
         },
         [](Vec) { return Hex(0xFFFFFF, 1.f); });
  return {"UI_HintGlow", std::move(c), {}, true};
}

// The ring that swells behind a button that wants a tap; white (the game tints it), its edges
// soft, sized to the round buttons' 132-pixel face.
UiPicture PulseRing() {
  Canvas c(160, 160);
  // Full strength within 3 pixels of the radius of 66 and nothing beyond 8, so the ring ends at
  // 74, inside the canvas's 80.
  c.Fill([](Vec p) { return 1 - Smoothstep(-2, 3, std::fabs(SdCircle(p, {80, 80}, 66)) - 5); },
         [](Vec) { return Hex(0xFFFFFF, 1.f); });
  return {"UI_PulseRing", std::move(c)};
}

UiPicture Sparkle() {
  Canvas c(80, 80);
  const Vec o{40, 40};
  c.Fill([o](Vec p) { return 1 - Smoothstep(0, 26, std::hypot(p.x - o.x, p.y - o.y)); }, [](Vec) { return Hex(0xFFF3B0, 0.55f); });
  // Four points: the curve |x|^(1/2) + |y|^(1/2) = r^(1/2), thin at the tips and fat at the heart.
  std::vector<Vec> outline;
  for (int quarter = 0; quarter < 4; ++quarter)
    for (int i = 0; i < 16; ++i) {
      const float t = (quarter * 90 + 90.f * i / 16) * kDegree;
      const float cx = std::cos(t), sy = std::sin(t);
      // Raising to the fourth power keeps the curve exact, as the roots of 36cos^4 and 36sin^4 add
      // up to 6, the root of 36. The power loses the sign, so it is put back. Tips reach 36 from
      // the centre, but on the diagonal each coordinate is only 36 / 4 = 9.
      outline.push_back({o.x + 36 * cx * cx * cx * cx * (cx < 0 ? -1.f : 1.f), o.y + 36 * sy * sy * sy * sy * (sy < 0 ? -1.f : 1.f)});
    }
  const Shape star = [outline](Vec p) { return SdPolygon(p, outline) - 1.5f; };
  Paint(c, star, Vertical({{8, Hex(0xFFFFFF)}, {72, Hex(0xFFF0B0)}}));
  return {"UI_Sparkle", std::move(c)};
}

}  // namespace

// A new picture needs its own entry here to be returned. UI_IconLock is the plain white glyph and
// UI_Lock the coloured padlock; UI_IconClose and UI_CloseBtn, and UI_IconNoWifi and UI_NoWifi,
// pair up the same way.
std::vector<UiPicture> DrawIcons() {
  std::vector<UiPicture> out;
  out.push_back(Icon("UI_IconAddBottle", GlyphAddBottle));
  out.push_back(Icon("UI_IconRestart", GlyphRestart));
  out.push_back(Icon("UI_IconUndo", GlyphUndo));
  out.push_back(Icon("UI_IconSettings", GlyphSettings));
  out.push_back(Icon("UI_IconClose", GlyphClose));
  out.push_back(Icon("UI_IconLock", GlyphLock));
  out.push_back(Icon("UI_IconMusic", GlyphMusic));
  out.push_back(Icon("UI_IconSound", GlyphSound));
  out.push_back(Icon("UI_IconVibrate", GlyphVibrate));
  out.push_back(Icon("UI_IconPrivacy", GlyphPrivacy));
  out.push_back(Icon("UI_IconNoWifi", GlyphNoWifi));
  out.push_back(Icon("UI_IconCheck", GlyphCheck));
  out.push_back(Icon("UI_IconVideo", GlyphVideo));
  out.push_back(Icon("UI_IconPlus", GlyphPlus));
  out.push_back(Icon("UI_IconHint", GlyphHint));
  out.push_back(Icon("UI_IconSymbols", GlyphSymbols));
  out.push_back(HintHead());
  out.push_back(HintGlow());
  out.push_back(PulseRing());
  out.push_back(Icon("UI_IconClock", GlyphClock));
  out.push_back(Icon("UI_IconTruck", GlyphTruck));
  out.push_back(Icon("UI_IconBack", GlyphBack));
  out.push_back(Icon("UI_IconHelp", GlyphHelp));
  out.push_back(AdBadge());
  out.push_back(Lock());
  out.push_back(CloseButton());
  out.push_back(NoWifi());
  out.push_back(Rays());
  out.push_back(Glow());
  out.push_back(Sparkle());
  return out;
}

}  // namespace art::ui

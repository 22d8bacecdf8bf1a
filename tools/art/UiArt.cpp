#include "UiArt.h"

#include "Sdf.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

Rgba Grey(float v, float alpha = 1) { return {v, v, v, alpha}; }

// A panel: a rounded box of near white, lighter at the top, with a fine darker rim and a soft
// shadow under it (inside the picture, so the nine slices carry it).
UiPicture Panel() {
  constexpr int kSize = 144, kInset = 10, kRadius = 36;
  Canvas c(kSize, kSize);
  const Vec centre{kSize / 2.f, kSize / 2.f - 2};
  const Vec half{kSize / 2.f - kInset, kSize / 2.f - kInset};
  // The shadow: the box again, lower and blurred.
  c.Fill([&](Vec p) { return 0.35f * Soft(SdBox(p, {centre.x, centre.y + 5}, half, kRadius), 14); },
         [](Vec) { return Grey(0, 1); });
  c.Fill([&](Vec p) { return Edge(SdBox(p, centre, half, kRadius)); },
         [&](Vec p) {
           const float t = (p.y - (centre.y - half.y)) / (2 * half.y);
           const float rim = Smoothstep(-3.5f, -1.5f, SdBox(p, centre, half, kRadius));
           return Mix(Grey(1.0f - 0.06f * t), Grey(0.78f), rim);
         });
  const int border = kInset + kRadius + 6;
  return {"UI_Panel", std::move(c), {border, border, border, border}};
}

// A button: a rounded box that is light at the top and darker towards a deeper lip at the
// bottom, with a thin highlight under its top edge; tinted, it keeps its shading.
UiPicture Button() {
  constexpr int kSize = 128, kRadius = 40, kLip = 8;
  Canvas c(kSize, kSize);
  const Vec centre{kSize / 2.f, kSize / 2.f};
  const Vec half{kSize / 2.f - 2, kSize / 2.f - 2};
  // The lip: the whole box in a darker shade.
  c.Fill([&](Vec p) { return Edge(SdBox(p, centre, half, kRadius)); }, [](Vec) { return Grey(0.62f); });
  const Vec faceCentre{centre.x, centre.y - kLip / 2.f};
  const Vec faceHalf{half.x, half.y - kLip / 2.f};
  c.Fill([&](Vec p) { return Edge(SdBox(p, faceCentre, faceHalf, kRadius)); },
         [&](Vec p) {
           const float t = std::clamp((p.y - (faceCentre.y - faceHalf.y)) / (2 * faceHalf.y), 0.f, 1.f);
           return Grey(1.0f - 0.16f * t);
         });
  // The highlight: a faint band just inside the top edge.
  c.Fill([&](Vec p) {
           const float inside = -SdBox(p, faceCentre, faceHalf, kRadius);
           return 0.35f * Smoothstep(1, 3, inside) * (1 - Smoothstep(3, 7, inside)) * (p.y < centre.y ? 1.f : 0.f);
         },
         [](Vec) { return Grey(1); });
  const int border = kRadius + 8;
  return {"UI_Button", std::move(c), {border, border + kLip, border, border}};
}

// A plain rounded box of white, for fields, rows and bars.
UiPicture Round() {
  constexpr int kSize = 64, kRadius = 18;
  Canvas c(kSize, kSize);
  const Vec centre{kSize / 2.f, kSize / 2.f};
  c.Fill([&](Vec p) { return Edge(SdBox(p, centre, {kSize / 2.f - 1, kSize / 2.f - 1}, kRadius)); },
         [](Vec) { return Grey(1); });
  return {"UI_Round", std::move(c), {kRadius + 4, kRadius + 4, kRadius + 4, kRadius + 4}};
}

// A white pill four times as long as it is thick, lying or standing: a bar that a fill cuts keeps
// its round ends, as it is drawn at its own shape and not stretched from a box.
UiPicture Pill(bool standing) {
  constexpr int kLong = 256, kThick = 64;
  const int w = standing ? kThick : kLong, h = standing ? kLong : kThick;
  Canvas c(w, h);
  const Vec a = standing ? Vec{kThick / 2.f, kThick / 2.f} : Vec{kThick / 2.f, kThick / 2.f};
  const Vec b = standing ? Vec{kThick / 2.f, kLong - kThick / 2.f} : Vec{kLong - kThick / 2.f, kThick / 2.f};
  c.Fill([&](Vec p) { return Edge(SdSegment(p, a, b, kThick / 2.f - 1)); }, [](Vec) { return Grey(1); });
  return {standing ? "UI_PillTall" : "UI_Pill", std::move(c), {}};
}

// A white disc, for radial fills.
UiPicture Circle() {
  constexpr int kSize = 256;
  Canvas c(kSize, kSize);
  c.Fill([](Vec p) { return Edge(SdCircle(p, {kSize / 2.f, kSize / 2.f}, kSize / 2.f - 1)); },
         [](Vec) { return Grey(1); });
  return {"UI_Circle", std::move(c), {}};
}

// A ring, the track of a radial fill.
UiPicture Ring() {
  constexpr int kSize = 256;
  constexpr float kOuter = kSize / 2.f - 1, kThickness = 34;
  Canvas c(kSize, kSize);
  c.Fill([](Vec p) {
           const float d = SdCircle(p, {kSize / 2.f, kSize / 2.f}, kOuter - kThickness / 2);
           return Edge(std::abs(d) - kThickness / 2);
         },
         [](Vec) { return Grey(1); });
  return {"UI_Ring", std::move(c), {}};
}

// A drop of water: a round bottom drawn up to a point, blue going deeper towards the bottom, with
// a shine on its left shoulder.
UiPicture Drop() {
  constexpr int kWidth = 160, kHeight = 208;
  Canvas c(kWidth, kHeight);
  const Vec centre{kWidth / 2.f, kHeight - 76.f};
  constexpr float kRadius = 72;
  const Vec tip{kWidth / 2.f, 6};
  const auto shape = [&](Vec p) {
    const float round = SdCircle(p, centre, kRadius);
    // The two tangents from the tip to the circle close the shape above it.
    const float dx = centre.x - tip.x, dy = centre.y - tip.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    const float a = std::asin(kRadius / len);
    const float base = std::atan2(dy, dx);
    const Vec left{centre.x + kRadius * std::cos(base + a + 3.14159265f / 2), centre.y + kRadius * std::sin(base + a + 3.14159265f / 2)};
    const Vec right{centre.x + kRadius * std::cos(base - a - 3.14159265f / 2), centre.y + kRadius * std::sin(base - a - 3.14159265f / 2)};
    const float cone = SdPolygon(p, {tip, right, centre, left});
    return std::min(round, cone);
  };
  c.Fill([&](Vec p) { return Edge(shape(p)); },
         [&](Vec p) {
           const float t = std::clamp(p.y / kHeight, 0.f, 1.f);
           return Mix(Hex(0x7FD3FF), Hex(0x1F6FD6), Smoothstep(0.1f, 1.f, t));
         });
  c.Fill([&](Vec p) { return 0.55f * Soft(SdEllipse(p, {centre.x - 30, centre.y - 22}, 14, 26), 6); },
         [](Vec) { return Grey(1); });
  return {"UI_Drop", std::move(c), {}};
}

}  // namespace

std::vector<UiPicture> DrawUiPictures() {
  std::vector<UiPicture> all;
  all.push_back(Panel());
  all.push_back(Button());
  all.push_back(Round());
  all.push_back(Pill(false));
  all.push_back(Pill(true));
  all.push_back(Circle());
  all.push_back(Ring());
  all.push_back(Drop());
  return all;
}

}  // namespace art

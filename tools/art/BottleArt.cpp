#include "BottleArt.h"

#include "Sdf.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

std::vector<Vec> ToPixels(const std::vector<Vec>& world, const PictureFrame& f) {
  std::vector<Vec> out;
  out.reserve(world.size());
  for (const Vec& p : world) out.push_back(f.ToPixel(p));
  return out;
}

// Rim of the mouth as a rounded box, in pixels.
float SdRim(Vec p, const BottleShape& s, const PictureFrame& f) {
  Vec centre = f.ToPixel({0, s.MouthY()});
  float ppu = f.pixelsPerUnit;
  return SdBox(p, centre, {s.RimHalfWidth() * ppu, s.rimHeight * 0.5f * ppu}, s.rimHeight * 0.45f * ppu);
}

}  // namespace

int PictureFrame::Width() const { return static_cast<int>(std::ceil((maxX - minX) * pixelsPerUnit)); }
int PictureFrame::Height() const { return static_cast<int>(std::ceil((maxY - minY) * pixelsPerUnit)); }
Vec PictureFrame::ToPixel(Vec w) const { return {(w.x - minX) * pixelsPerUnit, (maxY - w.y) * pixelsPerUnit}; }
Vec PictureFrame::FromPixel(Vec p) const { return {p.x / pixelsPerUnit + minX, maxY - p.y / pixelsPerUnit}; }

PictureFrame FrameFor(const BottleShape& shape) {
  float half = shape.RimHalfWidth();
  for (const Vec& p : shape.OuterPolygon()) half = std::max(half, std::fabs(p.x));
  PictureFrame f;
  const float margin = 0.06f;
  // Whole pixels on both sides of the pivot keep it on a pixel boundary.
  auto snap = [&f](float v) { return std::ceil(v * f.pixelsPerUnit) / f.pixelsPerUnit; };
  f.minX = -snap(half + margin);
  f.maxX = snap(half + margin);
  float reach = std::max(-(shape.BottomY() - shape.wall), shape.RimTop()) + margin;
  f.minY = -snap(reach);
  f.maxY = snap(reach);
  return f;
}

Canvas DrawGlass(const BottleShape& s, const PictureFrame& f) {
  Canvas c(f.Width(), f.Height());
  const std::vector<Vec> outer = ToPixels(s.OuterPolygon(), f);
  const std::vector<Vec> inner = ToPixels(s.InnerPolygon(), f);
  const float ppu = f.pixelsPerUnit;
  const float halfOuter = (s.MouthHalfWidth() + s.wall) * ppu;
  const float cx = f.ToPixel({0, 0}).x;

  // Faint body of glass: clearer in the middle, denser towards the sides, as a cylinder looks.
  c.Fill([&](Vec p) { return Edge(SdPolygon(p, outer)); },
         [&](Vec p) {
           float side = std::min(std::fabs(p.x - cx) / (halfOuter * 1.25f), 1.f);
           return Rgba{0.86f, 0.94f, 1.0f, 0.10f + 0.16f * side * side};
         });
  // The wall: the ring between the outside and the inside.
  c.Fill([&](Vec p) { return Edge(SdPolygon(p, outer)) * (1 - Edge(SdPolygon(p, inner))); },
         [&](Vec p) {
           float t = std::clamp((p.x - cx) / (halfOuter * 2) + 0.5f, 0.f, 1.f);
           return Mix(Rgba{0.97f, 0.99f, 1.0f, 0.78f}, Rgba{0.70f, 0.82f, 0.95f, 0.62f}, t);
         });
  // A thin dark rim along the outside so that the glass reads on light backgrounds too.
  c.Fill([&](Vec p) { return Soft(std::fabs(SdPolygon(p, outer)) - 0.8f, 1.6f); },
         [](Vec) { return Rgba{0.10f, 0.16f, 0.28f, 0.45f}; });
  // The rim of the mouth.
  c.Fill([&](Vec p) { return Edge(SdRim(p, s, f)); },
         [&](Vec p) {
           float t = std::clamp((f.FromPixel(p).y - (s.MouthY() - s.rimHeight * 0.5f)) / s.rimHeight, 0.f, 1.f);
           return Mix(Rgba{0.72f, 0.84f, 0.96f, 0.92f}, Rgba{0.98f, 1.0f, 1.0f, 0.96f}, t);
         });
  c.Fill([&](Vec p) { return Soft(std::fabs(SdRim(p, s, f)) - 0.7f, 1.4f); },
         [](Vec) { return Rgba{0.10f, 0.16f, 0.28f, 0.5f}; });
  return c;
}

Canvas DrawShine(const BottleShape& s, const PictureFrame& f) {
  Canvas c(f.Width(), f.Height());
  const std::vector<Vec> inner = ToPixels(s.InnerPolygon(), f);
  const float ppu = f.pixelsPerUnit;
  const float bottom = s.BottomY(), mouth = s.MouthY();
  const float w = s.MouthHalfWidth();

  // Shade the inside towards the walls: gives the water its roundness.
  c.Fill([&](Vec p) { return Edge(SdPolygon(p, inner)); },
         [&](Vec p) {
           float d = -SdPolygon(p, inner) / ppu;  // world distance from the wall, inside
           float shade = 1 - Smoothstep(0.0f, 0.22f, d);
           return Rgba{0.02f, 0.04f, 0.12f, 0.30f * shade};
         });
  // The long highlight on the left, fading out at both ends.
  float x = -w * 0.62f;
  Vec a = f.ToPixel({x, bottom + 0.45f}), b = f.ToPixel({x, mouth - 0.35f});
  c.Fill([&](Vec p) { return Soft(SdSegment(p, a, b, 0.055f * ppu), 0.06f * ppu); },
         [&](Vec p) {
           float t = std::clamp((p.y - b.y) / (a.y - b.y), 0.f, 1.f);
           float fade = Smoothstep(0, 0.15f, t) * (1 - Smoothstep(0.8f, 1.f, t));
           return Rgba{1, 1, 1, 0.55f * fade};
         });
  // A short dot-and-dash highlight on the right.
  Vec c0 = f.ToPixel({w * 0.6f, mouth - 0.55f}), c1 = f.ToPixel({w * 0.6f, mouth - 1.25f});
  c.Fill([&](Vec p) { return Soft(SdSegment(p, c0, c1, 0.03f * ppu), 0.04f * ppu); },
         [](Vec) { return Rgba{1, 1, 1, 0.35f}; });
  Vec dot = f.ToPixel({w * 0.6f, mouth - 1.5f});
  c.Fill([&](Vec p) { return Soft(SdCircle(p, dot, 0.03f * ppu), 0.04f * ppu); },
         [](Vec) { return Rgba{1, 1, 1, 0.3f}; });
  // A glint along the top of the rim.
  Vec r0 = f.ToPixel({-s.RimHalfWidth() * 0.7f, s.RimTop() - 0.045f});
  Vec r1 = f.ToPixel({s.RimHalfWidth() * 0.1f, s.RimTop() - 0.045f});
  c.Fill([&](Vec p) { return Soft(SdSegment(p, r0, r1, 0.018f * ppu), 0.03f * ppu); },
         [](Vec) { return Rgba{1, 1, 1, 0.8f}; });
  // The curve of the bottom catches light.
  Vec e = f.ToPixel({w * 0.1f, bottom + 0.12f});
  c.Fill([&](Vec p) { return Soft(SdEllipse(p, e, w * 0.55f * ppu, 0.05f * ppu), 0.05f * ppu); },
         [](Vec) { return Rgba{1, 1, 1, 0.18f}; });
  return c;
}

Canvas DrawBand() {
  int width = static_cast<int>(kBandWidth * kBandPixelsPerUnit);
  int height = static_cast<int>(kBandHeight * kBandPixelsPerUnit);
  Canvas c(width, height);
  // White, with a soft seam at the band's foot where it meets the band below.
  c.Fill([](Vec) { return 1.f; },
         [height](Vec p) {
           float fromFoot = (height - p.y) / kBandPixelsPerUnit;
           float seam = 1 - Smoothstep(0, 0.12f, fromFoot);
           float v = 1 - 0.14f * seam;
           return Rgba{v, v, v, 1};
         });
  return c;
}

}  // namespace art

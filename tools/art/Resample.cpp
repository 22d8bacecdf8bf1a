/*
 * Works backwards from the destination: Fill visits each target pixel, a lambda finds its place in
 * the source, and SamplePremultiplied blends the four pixels around it. Sums are kept
 * premultiplied, and Straight divides the alpha out once at the end, just before the colour goes
 * to the canvas.
 */
#include "Resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

Rgba Premultiplied(const Canvas& c, int x, int y) {
  const Rgba s = c.At(x, y);
  return {s.r * s.a, s.g * s.a, s.b * s.a, s.a};
}

// Nearly clear sums become fully clear, which avoids dividing by an alpha of 0.
Rgba Straight(Rgba p) { return p.a > 1e-6f ? Rgba{p.r / p.a, p.g / p.a, p.b / p.a, p.a} : Rgba{}; }

Rgba Add(Rgba a, Rgba b, float w) { return {a.r + b.r * w, a.g + b.g * w, a.b + b.b * w, a.a + b.a * w}; }

float Full(Vec) { return 1; }

}  // namespace

Rgba SamplePremultiplied(const Canvas& src, Vec p) {
  // Puts pixel centres on whole numbers, so 3.5 reads pixel 3 alone. Floor rather than a cast
  // keeps -0.25 between pixels -1 and 0.
  const float fx = p.x - 0.5f, fy = p.y - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  Rgba out{};
  out = Add(out, Premultiplied(src, x0, y0), (1 - tx) * (1 - ty));
  out = Add(out, Premultiplied(src, x0 + 1, y0), tx * (1 - ty));
  out = Add(out, Premultiplied(src, x0, y0 + 1), (1 - tx) * ty);
  out = Add(out, Premultiplied(src, x0 + 1, y0 + 1), tx * ty);
  return out;
}

Canvas Scaled(const Canvas& src, int width, int height) {
  Canvas out(width, height);
  const float sx = static_cast<float>(src.Width()) / width, sy = static_cast<float>(src.Height()) / height;
  // Shrinking: a grid of bilinear taps spread over the source box of each destination pixel.
  const int nx = std::max(1, static_cast<int>(std::ceil(sx))), ny = std::max(1, static_cast<int>(std::ceil(sy)));
  out.Fill(Full, [&](Vec p) {
    Rgba sum{};
    const float w = 1.f / static_cast<float>(nx * ny);
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        // Halving a picture gives 2 taps per axis: for the first pixel they land on 0.5 and 1.5,
        // the centres of source pixels 0 and 1.
        const Vec at{(p.x - 0.5f + (i + 0.5f) / nx) * sx, (p.y - 0.5f + (j + 0.5f) / ny) * sy};
        sum = Add(sum, SamplePremultiplied(src, at), w);
      }
    return Straight(sum);
  });
  return out;
}

Canvas Turned(const Canvas& src, float degrees, int width, int height) {
  Canvas out(width, height);
  const float a = degrees * std::numbers::pi_v<float> / 180.f, cs = std::cos(a), sn = std::sin(a);
  const Vec from{src.Width() * 0.5f, src.Height() * 0.5f}, to{width * 0.5f, height * 0.5f};
  out.Fill(Full, [&](Vec p) {
    // Back from the turned picture to the source: the inverse turn, in pixel rows (y down).
    const float dx = p.x - to.x, dy = p.y - to.y;
    // At 90 degrees the point above the centre, (0, -1), reads the source at (1, 0), so the right
    // side turns to the top.
    const Vec back{from.x + dx * cs - dy * sn, from.y + dx * sn + dy * cs};
    return Straight(SamplePremultiplied(src, back));
  });
  return out;
}

void DrawOver(Canvas& dst, const Canvas& src, float x, float y, float opacity) {
  // At whole positions pixels are copied as they are, without a trip through premultiplied colour.
  const bool whole = x == std::floor(x) && y == std::floor(y);
  dst.Fill([opacity](Vec) { return opacity; },
           [&](Vec p) {
             if (whole) return src.At(static_cast<int>(p.x - x), static_cast<int>(p.y - y));
             return Straight(SamplePremultiplied(src, {p.x - x, p.y - y}));
           },
           static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), static_cast<int>(std::ceil(x + src.Width())),
           static_cast<int>(std::ceil(y + src.Height())));
}

}  // namespace art

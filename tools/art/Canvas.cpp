/*
 * Blends painted shapes into a picture and writes it out as a PNG. Paint and the colours callers
 * read are straight-alpha, but the stored pixels are premultiplied, so Clear and Fill multiply by
 * alpha on the way in, and At and ToBytes divide it out again. Blit adds the source's stored
 * pixels without scaling them, both sides being premultiplied.
 */
#include "Canvas.h"

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

Rgba Mix(Rgba x, Rgba y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Reads 0xRRGGBB: 0x336699 gives 0.2, 0.4 and 0.6. Bits above the low 24 are dropped.
Rgba Hex(unsigned rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}

Canvas::Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width * height)) {}

void Canvas::Clear(Rgba c) {
  std::fill(pixels_.begin(), pixels_.end(), Rgba{c.r * c.a, c.g * c.a, c.b * c.a, c.a});
}

Rgba Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const Rgba& p = pixels_[static_cast<size_t>(y * width_ + x)];
  // A clear pixel has no colour to recover, and the test also keeps the division away from zero.
  return p.a > 0 ? Rgba{p.r / p.a, p.g / p.a, p.b / p.a, p.a} : Rgba{};
}

void Canvas::Blit(const Canvas& src, int x, int y) {
  for (int sy = 0; sy < src.height_; ++sy) {
    for (int sx = 0; sx < src.width_; ++sx) {
      int dx = x + sx, dy = y + sy;
      if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
      const Rgba& s = src.pixels_[static_cast<size_t>(sy * src.width_ + sx)];
      Rgba& d = pixels_[static_cast<size_t>(dy * width_ + dx)];
      d = {s.r + d.r * (1 - s.a), s.g + d.g * (1 - s.a), s.b + d.b * (1 - s.a), s.a + d.a * (1 - s.a)};
    }
  }
}

void Canvas::Fill(const CoverageFn& coverage, const PaintFn& paint) { Fill(coverage, paint, 0, 0, width_, height_); }

void Canvas::Fill(const CoverageFn& coverage, const PaintFn& paint, int x0, int y0, int x1, int y1) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width_);
  y1 = std::min(y1, height_);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Vec p{x + 0.5f, y + 0.5f};
      float cov = std::clamp(coverage(p), 0.f, 1.f);
      if (cov <= 0) continue;
      Rgba s = paint(p);
      // Coverage scales the paint's alpha, which gives soft edges: opaque white at coverage 0.5
      // over opaque black leaves 0.5 grey with alpha still 1.
      float a = std::clamp(s.a, 0.f, 1.f) * cov;
      Rgba& d = pixels_[static_cast<size_t>(y * width_ + x)];
      d.r = s.r * a + d.r * (1 - a);
      d.g = s.g * a + d.g * (1 - a);
      d.b = s.b * a + d.b * (1 - a);
      d.a = a + d.a * (1 - a);
    }
  }
}

std::vector<unsigned char> Canvas::ToBytes(bool dither) const {
  // A 4x4 Bayer pattern scaled to +-0.45 of one step.
  static const float bayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  std::vector<unsigned char> out(pixels_.size() * 4);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Rgba& p = pixels_[static_cast<size_t>(y * width_ + x)];
      // Offsets stay under half a step, so whole values do not move, while a flat 100.25 becomes
      // 101 in the 4 of 16 cells whose offset is at least 0.25 and 100 elsewhere.
      float offset = dither ? (bayer[(y % 4) * 4 + x % 4] / 15.f - 0.5f) * 0.9f : 0.f;
      auto to8 = [offset](float v) {
        return static_cast<unsigned char>(std::clamp(std::lround(v * 255.f + offset), 0L, 255L));
      };
      float a = p.a;
      size_t i = static_cast<size_t>(y * width_ + x) * 4;
      out[i + 0] = to8(a > 0 ? p.r / a : 0);
      out[i + 1] = to8(a > 0 ? p.g / a : 0);
      out[i + 2] = to8(a > 0 ? p.b / a : 0);
      // Alpha takes no offset, so soft edges carry no dither pattern.
      out[i + 3] = static_cast<unsigned char>(std::clamp(std::lround(a * 255.f), 0L, 255L));
    }
  }
  return out;
}

bool Canvas::SavePng(const std::string& path, bool dither) const {
  engine::render::Texture picture(0, 0);
  picture.SetPixels(width_, height_, ToBytes(dither));
  std::string error;
  if (engine::render::SavePng(picture, path, error)) return true;
  std::fprintf(stderr, "decant-art: cannot write %s: %s\n", path.c_str(), error.c_str());
  return false;
}

}  // namespace art

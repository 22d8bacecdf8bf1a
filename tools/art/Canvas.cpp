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
      float a = std::clamp(s.a, 0.f, 1.f) * cov;
      Rgba& d = pixels_[static_cast<size_t>(y * width_ + x)];
      d.r = s.r * a + d.r * (1 - a);
      d.g = s.g * a + d.g * (1 - a);
      d.b = s.b * a + d.b * (1 - a);
      d.a = a + d.a * (1 - a);
    }
  }
}

namespace {

// Clear pixels next to coloured ones take their neighbours' mean colour, ring by ring.
void Bleed(std::vector<unsigned char>& rgba, int width, int height) {
  constexpr int kRings = 4;
  std::vector<bool> known(rgba.size() / 4);
  for (std::size_t i = 0; i < known.size(); ++i) known[i] = rgba[i * 4 + 3] > 0;
  for (int ring = 0; ring < kRings; ++ring) {
    std::vector<bool> next = known;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * width + x);
        if (known[i]) continue;
        int sum[3] = {0, 0, 0}, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const std::size_t j = static_cast<std::size_t>(ny * width + nx);
            if (!known[j]) continue;
            for (int k = 0; k < 3; ++k) sum[k] += rgba[j * 4 + static_cast<std::size_t>(k)];
            ++n;
          }
        if (n == 0) continue;
        for (int k = 0; k < 3; ++k) rgba[i * 4 + static_cast<std::size_t>(k)] = static_cast<unsigned char>(sum[k] / n);
        next[i] = true;
      }
    known = std::move(next);
  }
}

}  // namespace

std::vector<unsigned char> Canvas::ToBytes(bool dither, bool bleed) const {
  // A 4x4 Bayer pattern scaled to +-0.45 of one step.
  static const float bayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  std::vector<unsigned char> out(pixels_.size() * 4);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Rgba& p = pixels_[static_cast<size_t>(y * width_ + x)];
      float offset = dither ? (bayer[(y % 4) * 4 + x % 4] / 15.f - 0.5f) * 0.9f : 0.f;
      auto to8 = [offset](float v) {
        return static_cast<unsigned char>(std::clamp(std::lround(v * 255.f + offset), 0L, 255L));
      };
      float a = p.a;
      size_t i = static_cast<size_t>(y * width_ + x) * 4;
      out[i + 0] = to8(a > 0 ? p.r / a : 0);
      out[i + 1] = to8(a > 0 ? p.g / a : 0);
      out[i + 2] = to8(a > 0 ? p.b / a : 0);
      out[i + 3] = static_cast<unsigned char>(std::clamp(std::lround(a * 255.f), 0L, 255L));
    }
  }
  if (bleed) Bleed(out, width_, height_);
  return out;
}

bool Canvas::SavePng(const std::string& path, bool dither, bool bleed) const {
  engine::render::Texture picture(0, 0);
  picture.SetPixels(width_, height_, ToBytes(dither, bleed));
  std::string error;
  if (engine::render::SavePng(picture, path, error)) return true;
  std::fprintf(stderr, "decant-art: cannot write %s: %s\n", path.c_str(), error.c_str());
  return false;
}

}  // namespace art

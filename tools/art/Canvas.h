#pragma once
// An RGBA picture in premultiplied floats: shapes are blended in with a coverage per pixel, and
// the result is written as an 8-bit PNG.
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

Rgba Mix(Rgba x, Rgba y, float t);
Rgba Hex(unsigned rgb, float alpha = 1);

struct Vec {
  float x = 0, y = 0;
};

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Blends `paint` over every pixel centre whose coverage is above zero. `coverage` is evaluated
  // only inside the box [x0, x1) x [y0, y1), clipped to the canvas.
  using CoverageFn = std::function<float(Vec)>;
  using PaintFn = std::function<Rgba(Vec)>;
  void Fill(const CoverageFn& coverage, const PaintFn& paint, int x0, int y0, int x1, int y1);
  void Fill(const CoverageFn& coverage, const PaintFn& paint);
  void Clear(Rgba colour);
  // Draws another canvas over this one with its top left corner at (x, y).
  void Blit(const Canvas& src, int x, int y);
  // The straight-alpha colour of a pixel; transparent outside the canvas.
  Rgba At(int x, int y) const;

  // Straight-alpha 8-bit pixels, row by row. `dither` adds a fixed pattern of under half a step so
  // that wide gradients do not band. `bleed` gives the clear pixels within a few of a shape the
  // colour of their visible neighbours, so that a filtering renderer blends an edge towards the
  // shape's own colour rather than towards black.
  std::vector<unsigned char> ToBytes(bool dither, bool bleed = false) const;
  bool SavePng(const std::string& path, bool dither = false, bool bleed = false) const;

 private:
  int width_, height_;
  std::vector<Rgba> pixels_;  // premultiplied
};

}  // namespace art

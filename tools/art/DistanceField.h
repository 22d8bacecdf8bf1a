#pragma once
// The signed distance from every pixel of a coverage mask to the mask's edge, in pixels (negative
// inside), from exact Euclidean distance transforms of the inside and the outside (Felzenszwalb
// and Huttenlocher's lower envelope of parabolas), so that a font's letters can be outlined, grown
// and shaded like the drawn shapes.
#include "Canvas.h"

#include <vector>

namespace art {

class DistanceField {
 public:
  // `coverage` holds width * height values in 0..1, row by row from the top.
  DistanceField(const std::vector<float>& coverage, int width, int height);

  // Bilinear between pixel centres (at +0.5); beyond the grid the distance keeps growing.
  float At(Vec p) const;
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_;
  std::vector<float> distance_;
};

}  // namespace art

#pragma once
// Pictures of one bottle look: the glass (drawn behind the water) and its shine (drawn over it),
// both of the same size and pivot so that they turn together; and the white band picture that
// the fill material cuts to a band's level.
#include "BottleShape.h"
#include "Canvas.h"

namespace art {

// How a bottle picture maps onto world units.
struct PictureFrame {
  float pixelsPerUnit = 128;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;  // world box the picture covers
  int Width() const;
  int Height() const;
  Vec ToPixel(Vec world) const;
  Vec FromPixel(Vec pixel) const;
  Vec Pivot() const;  // the world origin as a fraction of the picture, from the lower left
};

PictureFrame FrameFor(const BottleShape& shape);
Canvas DrawGlass(const BottleShape& shape, const PictureFrame& frame);
Canvas DrawShine(const BottleShape& shape, const PictureFrame& frame);

// The band picture: 5.6 x 3.5 world units (a full bottle), white, pivot at the bottom centre.
constexpr float kBandWidth = 5.6f;
constexpr float kBandHeight = 3.5f;
constexpr float kBandPixelsPerUnit = 32;
Canvas DrawBand();

}  // namespace art

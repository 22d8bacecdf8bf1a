#pragma once
// Pictures of one bottle look: the glass (drawn behind the water) and its shine (drawn over it),
// both of the same size and pivot so that they turn together; and the white band picture that
// the fill material cuts to a band's level.
#include "BottleShape.h"
#include "Canvas.h"

namespace art {

// How a bottle picture maps onto world units. The engine draws a picture centred on its node at
// 100 pixels per unit, so the frame is centred on the bottle's pivot.
struct PictureFrame {
  float pixelsPerUnit = 100;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;  // world box the picture covers
  int Width() const;
  int Height() const;
  Vec ToPixel(Vec world) const;
  Vec FromPixel(Vec pixel) const;
};

PictureFrame FrameFor(const BottleShape& shape);
Canvas DrawGlass(const BottleShape& shape, const PictureFrame& frame);
Canvas DrawShine(const BottleShape& shape, const PictureFrame& frame);

// The band picture: 5.6 x 3.5 world units (a full bottle), white, its pivot at the bottom centre
// (given in the settings beside the picture).
constexpr float kBandWidth = 5.6f;
constexpr float kBandHeight = 3.5f;
constexpr float kBandPixelsPerUnit = 32;
Canvas DrawBand();

}  // namespace art

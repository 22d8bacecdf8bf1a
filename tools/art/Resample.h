#pragma once
// Whole pictures resampled in premultiplied colour (so that edges keep their brightness): scaled
// to another size, turned about their centre, and drawn over another picture at any position.
#include "Canvas.h"

namespace art {

// Bilinear sample at a pixel position (pixel centres at +0.5), premultiplied; clear outside.
Rgba SamplePremultiplied(const Canvas& src, Vec p);
// Averages every source pixel under a destination pixel when shrinking; bilinear when growing.
Canvas Scaled(const Canvas& src, int width, int height);
// Turned counter-clockwise on screen by `degrees` about the centre, onto a canvas of the given
// size whose centre is the source's centre.
Canvas Turned(const Canvas& src, float degrees, int width, int height);
// Draws `src` with its top-left corner at (x, y), faded by `opacity`.
void DrawOver(Canvas& dst, const Canvas& src, float x, float y, float opacity = 1);

}  // namespace art

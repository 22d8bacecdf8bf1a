#pragma once
// Signed distances (negative inside) to the shapes the pictures are made of, and the coverage
// they give a pixel: a hard anti-aliased edge or a soft feathered one.
#include "Canvas.h"

#include <vector>

namespace art {

float SdCircle(Vec p, Vec centre, float radius);
float SdEllipse(Vec p, Vec centre, float rx, float ry);  // close to exact near the edge
float SdSegment(Vec p, Vec a, Vec b, float radius);      // a capsule
float SdBox(Vec p, Vec centre, Vec half, float corner);  // rounded box
float SdPolygon(Vec p, const std::vector<Vec>& poly);    // any simple polygon

// Anti-aliased coverage of a one-pixel edge.
float Edge(float distance);
// Coverage that fades from 1 at distance -width/2 to 0 at +width/2.
float Soft(float distance, float width);
float Smoothstep(float e0, float e1, float x);

}  // namespace art

#pragma once
// How far apart the water colours look to players with normal vision and with the three common
// dichromacies: colour-vision deficiency is simulated on linear RGB (Machado, Oliveira and
// Fernandes 2009, severity 1), and distance is CIEDE2000 in CIELAB (D65).
#include "Canvas.h"

#include <string>
#include <vector>

namespace art {

enum class Vision { Normal, Protan, Deutan, Tritan };
const char* VisionName(Vision v);

Rgba SimulateVision(Rgba srgb, Vision v);
float DeltaE2000(Rgba srgbA, Rgba srgbB);

struct Separation {
  Vision vision = Vision::Normal;
  float minDelta = 0;
  int a = -1, b = -1;  // the closest pair
};

// The closest pair of the table as each vision sees it.
std::vector<Separation> Separations(const std::vector<Rgba>& colours);

// Proposes `count` colours, judged by the worst of the four visions: the `seed` colours, then
// farthest-point picks from a grid of bright candidates, then each moved a little (keeping its
// hue name) to widen the closest gaps.
std::vector<Rgba> ChoosePalette(int count, const std::vector<Rgba>& seed);

}  // namespace art

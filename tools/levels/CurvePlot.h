#pragma once
// A small SVG picture of a level list against level number (log scale): the shortest solution in
// pours above, the colour count below, breathers marked, and the curve's band ranges shaded.
#include "tools/levels/DifficultyCurve.h"
#include "tools/levels/LevelFacts.h"

#include <string>
#include <vector>

namespace levels {

class CurvePlot {
 public:
  // `levels` are solved and in list order; `curve` may be null.
  static std::string Svg(const std::vector<LevelFacts>& levels, const DifficultyCurve* curve);
};

}  // namespace levels

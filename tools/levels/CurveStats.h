#pragma once
// The difficulty curve as a level list came out: per band of the curve (its breathers in a row
// of their own), or over the whole list without a curve, the minimum, median and maximum of the
// colours, bottles, pours and search effort of its levels.
#include "tools/levels/DifficultyCurve.h"
#include "tools/levels/LevelFacts.h"

#include <string>
#include <vector>

namespace levels {

class CurveStats {
 public:
  // A text table with a heading line; `curve` may be null. Levels past the curve are left out.
  static std::string Table(const std::vector<LevelFacts>& levels, const DifficultyCurve* curve);
};

}  // namespace levels

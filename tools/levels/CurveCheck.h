#pragma once
// Whether a measured level is what its difficulty curve asks of its place: the colour count, the
// empty bottles and the shortest solution within the ranges of its band, or of the band below
// where the curve puts a breather.
#include "tools/levels/DifficultyCurve.h"
#include "tools/levels/LevelFacts.h"

#include <string>
#include <vector>

namespace levels {

class CurveCheck {
 public:
  // One line per fault, each starting "level <number>: "; empty when the level fits.
  static std::vector<std::string> Faults(const DifficultyCurve& curve, const LevelFacts& facts);
};

}  // namespace levels

/*
 * Compares a level's measured facts with the band that the curve assigns to its number, and
 * collects a line for each value out of range. A number past the curve's end is reported alone,
 * before any target is looked up.
 */
#include "tools/levels/CurveCheck.h"

#include <fmt/format.h>

namespace levels {

std::vector<std::string> CurveCheck::Faults(const DifficultyCurve& curve, const LevelFacts& facts) {
  if (facts.number > curve.LevelCount()) {
    return {fmt::format("level {}: past the curve's last level, {}", facts.number, curve.LevelCount())};
  }
  const LevelTarget target = curve.TargetOf(facts.number);
  // The ranges may come from another band than the one the level stands in, so the message names
  // both for a breather.
  const CurveBand& ranges = curve.Bands()[target.rangesBand];
  const std::string where =
      target.breather ? fmt::format("{}, a breather with the ranges of band {},", curve.Name(target.band),
                                    target.rangesBand + 1)
                      : curve.Name(target.band);
  std::vector<std::string> faults;
  auto check = [&](int value, const char* what, Range range) {
    if (!range.Holds(value)) {
      faults.push_back(fmt::format("level {}: {} {}; {} asks for {} to {}", facts.number, value, what, where,
                                   range.min, range.max));
    }
  };
  check(facts.colors, "colours", ranges.colors);
  check(facts.emptyBottles, "empty bottles", {ranges.emptyBottles, ranges.emptyBottles});
  // Counted from the level's own colours: 5 colours with 2 empty bottles asked for make 7 bottles.
  const int full = facts.colors + ranges.emptyBottles;  // one full bottle per colour beside the empty ones
  check(facts.bottles, "bottles", {full, full});
  // Without a solution there is no pour count to compare.
  if (facts.Solved()) check(facts.Pours(), "pours", ranges.pours);
  return faults;
}

}  // namespace levels

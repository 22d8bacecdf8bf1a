/*
 * Turns measured levels into a text table with a row for each group. Table sorts the levels by
 * band and breather status, or puts them all in one group when there is no curve, and passes each
 * non-empty group to Line, which has Spread summarise one measure at a time. Groups hold pointers
 * into the caller's vector, so no facts are copied.
 */
#include "tools/levels/CurveStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace levels {
namespace {

// "min/median/max" of one measure over the row's levels; the median of an even count is the
// lower of the two middle values.
std::string Spread(const std::vector<const LevelFacts*>& row, const std::function<std::uint64_t(const LevelFacts&)>& of) {
  // The row must not be empty, because front, back and the median index all read an element; Table
  // checks this before it calls Line. For 3, 5, 8, 9 the median index is 3 / 2 = 1, which gives
  // 3/5/9.
  std::vector<std::uint64_t> values;
  for (const LevelFacts* facts : row) values.push_back(of(*facts));
  std::sort(values.begin(), values.end());
  return fmt::format("{}/{}/{}", values.front(), values[(values.size() - 1) / 2], values.back());
}

std::string Line(const std::string& label, const std::vector<const LevelFacts*>& row) {
  // These column widths repeat those of the heading in Table, so change both together.
  return fmt::format("{:<32} {:>6}  {:<9} {:<9} {:<10} {}\n", label, row.size(),
                     Spread(row, [](const LevelFacts& f) { return f.colors; }),
                     Spread(row, [](const LevelFacts& f) { return f.bottles; }),
                     Spread(row, [](const LevelFacts& f) { return f.Pours(); }),
                     Spread(row, [](const LevelFacts& f) { return f.solution.expanded; }));
}

}  // namespace

std::string CurveStats::Table(const std::vector<LevelFacts>& levels, const DifficultyCurve* curve) {
  std::string table = fmt::format("{:<32} {:>6}  {:<9} {:<9} {:<10} {}\n", "band (min/median/max)", "levels",
                                  "colours", "bottles", "pours", "effort");
  if (!curve) {
    std::vector<const LevelFacts*> row;
    for (const LevelFacts& facts : levels) row.push_back(&facts);
    if (!row.empty()) table += Line(fmt::format("levels {}-{}", row.front()->number, row.back()->number), row);
    return table;
  }
  for (std::size_t band = 0; band < curve->Bands().size(); ++band) {
    std::vector<const LevelFacts*> regular, breathers;
    for (const LevelFacts& facts : levels) {
      // The LevelCount test has to come first: BandOf gives a number past the curve the last band,
      // which would count that level there.
      if (facts.number > curve->LevelCount() || curve->BandOf(facts.number) != band) continue;
      (curve->TargetOf(facts.number).breather ? breathers : regular).push_back(&facts);
    }
    if (!regular.empty()) table += Line(curve->Name(band), regular);
    if (!breathers.empty()) table += Line("  its breathers", breathers);
  }
  return table;
}

}  // namespace levels

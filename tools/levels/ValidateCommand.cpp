/*
 * Checks a whole level list and reports its faults, optionally with figures for each solved level
 * and a closing table. Faults from the survey and from the curve check end up in one list per
 * level, so they are printed and counted alike. The exit status depends on that count alone.
 */
#include "tools/levels/Commands.h"
#include "tools/levels/CurveCheck.h"
#include "tools/levels/CurveStats.h"

#include <fmt/format.h>

namespace levels {

int ValidateCommand(CommandContext& context) {
  LevelList list;
  if (!context.OpenList(1, "validate needs one level file", list)) return kExitBadInput;
  const auto& curve = list.curve;
  const auto& files = context.Args().Positionals();
  const bool stats = context.Args().Has("--stats");

  std::size_t faultCount = 0;
  std::vector<LevelFacts> solved;
  for (SurveyedLevel& entry : SurveyedLevel::Survey(list.levels, list.limits)) {
    const LevelFacts& facts = entry.facts;
    // The curve is compared only when one is there and the level was measured, as the check works
    // on the measured facts. Its faults join the entry's own, which is why `entry` is not const.
    if (entry.measured && curve) {
      for (auto& fault : CurveCheck::Faults(*curve, facts)) entry.faults.push_back(std::move(fault));
    }
    if (entry.measured && facts.Solved()) {
      if (stats) {
        context.Out() << fmt::format("level {}: {} colours, {} bottles, {} pours, effort {}\n", facts.number,
                                     facts.colors, facts.bottles, facts.Pours(), facts.solution.expanded);
      }
      // A level can be solved and still be at fault, say outside its curve band; it counts in the
      // table all the same.
      solved.push_back(facts);
    }
    // Faults are this command's result, so they go to `out`, not to the error stream.
    for (const auto& fault : entry.faults) context.Out() << fault << "\n";
    faultCount += entry.faults.size();
  }
  if (stats) context.Out() << CurveStats::Table(solved, list.Curve());
  context.Out() << fmt::format("{}: {} levels, {} faults\n", files[0], list.levels.size(), faultCount);
  return faultCount == 0 ? kExitOk : kExitFaults;
}

}  // namespace levels

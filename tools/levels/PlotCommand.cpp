/*
 * Draws a level list as an SVG picture, but only when every level in it came through the survey
 * without a fault. The facts of the faultless levels are collected first, then compared in number
 * with the list, then drawn and written in one go.
 */
#include "tools/levels/Commands.h"
#include "tools/levels/CurvePlot.h"
#include "tools/levels/LevelSource.h"

#include <fmt/format.h>

namespace levels {

int PlotCommand(CommandContext& context) {
  LevelList list;
  if (!context.OpenList(2, "plot needs a level file and an output file", list)) return kExitBadInput;
  const auto& files = context.Args().Positionals();

  std::vector<LevelFacts> solved;
  for (const SurveyedLevel& entry : SurveyedLevel::Survey(list.levels, list.limits)) {
    // Every fault is printed before the command gives up, so one run names all of them.
    for (const auto& fault : entry.faults) context.Err() << files[0] << ": " << fault << "\n";
    if (entry.faults.empty()) solved.push_back(entry.facts);
  }
  // A level with faults is not collected: five levels with one at fault leave four facts, and the
  // output file is not touched.
  if (solved.size() != list.levels.size()) return kExitFaults;  // a picture of a list with holes would mislead
  std::string error;
  if (!LevelSource::Write(files[1], CurvePlot::Svg(solved, list.Curve()), error)) {
    return context.Fail(error);
  }
  context.Out() << fmt::format("{}: {} levels\n", files[1], solved.size());
  return kExitOk;
}

}  // namespace levels

#include "tools/levels/Commands.h"
#include "tools/levels/CurvePlot.h"
#include "tools/levels/LevelSource.h"

#include <fmt/format.h>

namespace levels {

int PlotCommand(CommandContext& context) {
  const auto& files = context.Args().Positionals();
  if (files.size() != 2) return context.Fail("plot needs a level file and an output file");
  Water::LevelLimits limits;
  std::vector<Water::Level> levels;
  std::optional<DifficultyCurve> curve;
  if (!context.Limits(limits) || !context.Curve(curve) || !context.ReadLevels(files[0], levels)) return kExitBadInput;

  std::vector<LevelFacts> solved;
  for (const SurveyedLevel& entry : SurveyedLevel::Survey(levels, limits)) {
    for (const auto& fault : entry.faults) context.Err() << files[0] << ": " << fault << "\n";
    if (entry.faults.empty()) solved.push_back(entry.facts);
  }
  if (solved.size() != levels.size()) return kExitFaults;  // a picture of a list with holes would mislead
  std::string error;
  if (!LevelSource::Write(files[1], CurvePlot::Svg(solved, curve ? &*curve : nullptr), error)) {
    return context.Fail(error);
  }
  context.Out() << fmt::format("{}: {} levels\n", files[1], solved.size());
  return kExitOk;
}

}  // namespace levels

/*
 * Checks the arguments, loads the curve, generates the levels and writes them as JSON to the
 * context's output. Generation finishes before anything is written, so a curve that cannot be met
 * yields an error and no partial list.
 */
#include "game/water/LevelJson.h"
#include "tools/levels/Commands.h"
#include "tools/levels/Generator.h"

#include <stdexcept>

namespace levels {

int GenerateCommand(CommandContext& context) {
  std::string error;
  auto count = context.Args().Number("--count", 0, 1, DifficultyCurve::kMaxLevels, error);
  auto seed = context.Args().Number("--seed", 1, 0, INT32_MAX, error);
  if (!count || !seed) return context.Fail(error);
  if (!context.Args().Has("--curve")) return context.Fail("generate needs --curve FILE");
  if (!context.Args().Positionals().empty()) return context.Fail("generate takes no level file");
  std::optional<DifficultyCurve> curve;
  if (!context.Curve(curve)) return kExitBadInput;

  GeneratorOptions options;
  // The default 0 lies below the accepted minimum of 1 and tells the generator to make the whole
  // curve.
  options.count = static_cast<int>(*count);
  // Set only when given, since the fallback of 1 would otherwise override the curve's own seed.
  if (context.Args().Has("--seed")) options.seed = static_cast<std::uint64_t>(*seed);
  try {
    context.Out() << Water::LevelJson::Write(Generator::Generate(*curve, options));
  } catch (const std::runtime_error& e) {
    return context.Fail(context.Args().Text("--curve") + ": " + e.what());
  }
  return kExitOk;
}

}  // namespace levels

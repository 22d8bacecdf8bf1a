/*
 * Checks the command line, fills in the generator options and writes the generated list as JSON to
 * the output stream.
 */
#include "game/water/LevelJson.h"
#include "tools/levels/Commands.h"
#include "tools/levels/Generator.h"

#include <stdexcept>

namespace levels {

int GenerateCommand(CommandContext& context) {
  std::string error;
  // The fallback 0 lies outside the allowed range and comes back when --count is absent, so the
  // Has test below must stay.
  auto count = context.Args().Number("--count", 0, 1, 100'000, error);
  auto seed = context.Args().Number("--seed", 1, 0, INT64_MAX, error);
  if (!count || !seed) return context.Fail(error);
  if (!context.Args().Has("--count")) return context.Fail("generate needs --count N");
  if (!context.Args().Positionals().empty()) return context.Fail("generate takes no file");

  GeneratorOptions options;
  options.count = static_cast<int>(*count);
  options.seed = static_cast<std::uint64_t>(*seed);
  options.maxColors = Water::LevelLimits::kColorTableSize;
  options.emptyBottles = 2;
  try {
    // The whole list is built before writing starts, so a failed generation leaves no partial
    // JSON.
    context.Out() << Water::LevelJson::Write(Generator::Generate(options));
  } catch (const std::runtime_error& e) {
    return context.Fail(e.what());
  }
  return kExitOk;
}

}  // namespace levels

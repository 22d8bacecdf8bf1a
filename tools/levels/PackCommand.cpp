/*
 * Implements pack and unpack as one shared conversion that differs only in the function producing
 * the output text and in whether levels are checked first. The input is read completely into
 * memory, then checked if asked, and only then is the output opened. A refused input therefore
 * leaves an existing output file untouched.
 */
#include "game/water/LevelCheck.h"
#include "game/water/LevelFile.h"
#include "game/water/LevelJson.h"
#include "tools/levels/Commands.h"
#include "tools/levels/LevelSource.h"

#include <fmt/format.h>

namespace levels {
namespace {

// Reads IN and writes OUT in the form `write` gives; refuses malformed levels when packing.
template <typename Write>
int Convert(CommandContext& context, const char* name, bool checkLevels, Write write) {
  const auto& files = context.Args().Positionals();
  if (files.size() != 2) return context.Fail(fmt::format("{} needs an input file and an output file", name));
  Water::LevelLimits limits;
  std::vector<Water::Level> levels;
  std::string key;
  // The || chain stops at the first step that fails, and the output file has not been opened by
  // then.
  if (!context.Limits(limits) || !context.Key(key) || !context.ReadLevels(files[0], levels)) return kExitBadInput;
  if (checkLevels) {
    bool malformed = false;
    // Goes through every level before refusing, so that one run lists all faults; index 0 is
    // reported as level 1.
    for (std::size_t i = 0; i < levels.size(); ++i) {
      for (const auto& fault : Water::LevelCheck::Faults(levels[i], static_cast<int>(i) + 1, limits)) {
        context.Err() << files[0] << ": " << fault << "\n";
        malformed = true;
      }
    }
    if (malformed) return kExitFaults;
  }
  std::string error;
  if (!LevelSource::Write(files[1], write(levels, key), error)) return context.Fail(error);
  context.Out() << fmt::format("{}: {} levels\n", files[1], levels.size());
  return kExitOk;
}

}  // namespace

// Being well-formed is enough here: the solver is not run, so an unsolvable level can still be
// packed.
int PackCommand(CommandContext& context) {
  return Convert(context, "pack", true, [](const auto& levels, const std::string& key) {
    return Water::LevelFile::Pack(levels, key);
  });
}

int UnpackCommand(CommandContext& context) {
  return Convert(context, "unpack", false, [](const auto& levels, const std::string&) {
    return Water::LevelJson::Write(levels);
  });
}

}  // namespace levels

/*
 * Turns the options of a subcommand into limits, a level key, levels and a curve. Each reader that
 * fails has already written its message through Fail and answers false, so its caller has only to
 * stop and needs no message of its own. OpenList chains the readers for commands that work on one
 * level list.
 */
#include "tools/levels/CommandContext.h"

#include "engine/core/Settings.h"
#include "game/water/LevelFile.h"
#include "tools/levels/BottleCode.h"
#include "tools/levels/LevelSource.h"
#include "tools/levels/Solver.h"

namespace levels {

int CommandContext::Fail(const std::string& message) {
  err_ << "decant-levels: " << message << "\n";
  return kExitBadInput;
}

bool CommandContext::Limits(Water::LevelLimits& limits) {
  std::string error;
  auto colors = args_.Number("--colors", Water::LevelLimits::kColorTableSize, 1, BottleCodes::kMaxColors, error);
  auto bottles = args_.Number("--max-bottles", Water::LevelLimits::kMaxBottles, 1, Solver::kMaxBottles, error);
  if (!colors || !bottles) {
    Fail(error);
    return false;
  }
  // Written only once both numbers are valid, so a failure leaves the caller's limits as they
  // were.
  limits.colorCount = static_cast<int>(*colors);
  limits.maxBottles = static_cast<int>(*bottles);
  return true;
}

bool CommandContext::Key(std::string& key) {
  engine::Settings settings;
  Water::LevelFile::RegisterKey(settings);
  if (args_.Has("--settings")) {
    const std::string path = args_.Text("--settings");
    if (!settings.LoadFile(path)) {
      Fail(path + ": cannot read the settings file");
      return false;
    }
  }
  key = Water::LevelFile::Key(settings);
  return true;
}

bool CommandContext::ReadLevels(const std::string& path, std::vector<Water::Level>& levels) {
  std::string key;
  if (!Key(key)) return false;
  std::string error;
  if (!LevelSource::Read(path, key, levels, error)) {
    Fail(error);
    return false;
  }
  return true;
}

bool CommandContext::OpenList(std::size_t fileCount, const std::string& usage, LevelList& list) {
  if (args_.Positionals().size() != fileCount) {
    Fail(usage);
    return false;
  }
  // && stops at the first reader that fails, so just one message is written. The first positional
  // is read here, so fileCount must be at least 1.
  return Limits(list.limits) && Curve(list.curve) && ReadLevels(args_.Positionals()[0], list.levels);
}

bool CommandContext::Curve(std::optional<DifficultyCurve>& curve) {
  // No option counts as success and leaves the optional untouched; in a fresh LevelList it stays
  // empty and LevelList::Curve() gives null.
  if (!args_.Has("--curve")) return true;
  std::string error;
  DifficultyCurve read;
  if (!DifficultyCurve::Read(args_.Text("--curve"), read, error)) {
    Fail(error);
    return false;
  }
  curve = std::move(read);
  return true;
}

}  // namespace levels

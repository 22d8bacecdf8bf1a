#pragma once
// What every subcommand shares: its arguments, its output streams, the exit codes, and reading
// the level limits, the level key, level files and the difficulty curve from the options.
#include "game/water/Level.h"
#include "game/water/LevelLimits.h"
#include "tools/levels/CliArgs.h"
#include "tools/levels/DifficultyCurve.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace levels {

enum ExitCode : int {
  kExitOk = 0,
  kExitFaults = 1,    // a level is malformed or unsolvable
  kExitBadInput = 2,  // bad command line, or a file that is not a level list
};

// The level list a command works on, with the limits and the curve (--curve) it is held to.
struct LevelList {
  Water::LevelLimits limits;
  std::vector<Water::Level> levels;
  std::optional<DifficultyCurve> curve;
  const DifficultyCurve* Curve() const { return curve ? &*curve : nullptr; }
};

class CommandContext {
 public:
  CommandContext(const CliArgs& args, std::ostream& out, std::ostream& err) : args_(args), out_(out), err_(err) {}

  const CliArgs& Args() const { return args_; }
  std::ostream& Out() { return out_; }
  std::ostream& Err() { return err_; }

  // Writes "decant-levels: <message>" and answers kExitBadInput.
  int Fail(const std::string& message);

  // --colors (colour table size) and --max-bottles; false after a message when out of range.
  bool Limits(Water::LevelLimits& limits);
  // The level key, from the settings file named by --settings or the built-in settings.
  bool Key(std::string& key);
  bool ReadLevels(const std::string& path, std::vector<Water::Level>& levels);
  // What a command over one level list starts with: exactly `fileCount` files named (else
  // `usage` is the message), the limits, the curve, and the list of the first file.
  bool OpenList(std::size_t fileCount, const std::string& usage, LevelList& list);
  // The curve named by --curve, or nothing when the option is absent; false after a message when
  // the file is not a curve.
  bool Curve(std::optional<DifficultyCurve>& curve);

 private:
  const CliArgs& args_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace levels

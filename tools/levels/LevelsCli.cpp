/*
 * Turns a command line into one call of a level command. The first word is looked up in a table
 * that pairs each command with the options it accepts. The remaining words are parsed against
 * those options, and the result goes to the command in a context with both output streams. The
 * status the command returns becomes the program's. An unknown command or a parse failure ends in
 * the usage text on the error stream, before any command code has run.
 */
#include "tools/levels/LevelsCli.h"

#include "tools/levels/Commands.h"

#include <functional>
#include <map>

namespace levels {
namespace {

constexpr const char* kUsage =
    "usage: decant-levels COMMAND ...\n"
    "  generate --curve CURVE [--count N] [--seed S]\n"
    "                                            print the curve's level list (plain JSON)\n"
    "  solve FILE [--level N]                    print a shortest solution of each level\n"
    "  validate FILE [--stats] [--curve CURVE]   check every level is well-formed and solvable\n"
    "                                            (and within its band of the curve)\n"
    "  plot FILE OUT.svg [--curve CURVE]         draw pours and colours against level number\n"
    "  pack IN.json OUT                          write the packaged (scrambled) level file\n"
    "  unpack IN OUT.json                        write the plain JSON level list\n"
    "FILE and IN may be plain JSON or packaged. solve, validate, plot, pack and unpack also take\n"
    "  --colors N (colour table size, default 12), --max-bottles N (default 14, at most 16)\n"
    "  and --settings FILE (a settings file with the \"levelKey\").\n";

struct Command {
  // Its return value is passed on unchanged as the exit status.
  std::function<int(CommandContext&)> run;
  // Options followed by a value, such as "--level N"; `flags` below holds those that stand alone,
  // such as "--stats".
  std::set<std::string> valued;
  std::set<std::string> flags;
};

const std::map<std::string, Command>& Commands() {
  // Shared by the commands that open a level file; generate reads none and so goes without them.
  static const std::set<std::string> fileOptions = {"--colors", "--max-bottles", "--settings"};
  // Takes its set by value, so the shared names are added to a copy: with({"--level"}) gives
  // "--level" plus the three file options.
  auto with = [](std::set<std::string> extra) {
    extra.insert(fileOptions.begin(), fileOptions.end());
    return extra;
  };
  static const std::map<std::string, Command> commands = {
      {"generate", {GenerateCommand, {"--curve", "--count", "--seed"}, {}}},
      {"solve", {SolveCommand, with({"--level"}), {}}},
      {"validate", {ValidateCommand, with({"--curve"}), {"--stats"}}},
      {"plot", {PlotCommand, with({"--curve"}), {}}},
      {"pack", {PackCommand, with({}), {}}},
      {"unpack", {UnpackCommand, with({}), {}}},
  };
  return commands;
}

}  // namespace

int LevelsCli::Run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  if (words.empty() || words[0] == "--help" || words[0] == "help") {
    (words.empty() ? err : out) << kUsage;
    // Asking for help succeeds and prints to `out`; giving no command at all prints the same text
    // to `err` and counts as bad input.
    return words.empty() ? kExitBadInput : kExitOk;
  }
  auto command = Commands().find(words[0]);
  if (command == Commands().end()) {
    err << "decant-levels: unknown command \"" << words[0] << "\"\n" << kUsage;
    return kExitBadInput;
  }
  std::string error;
  // The command's own name is left out; `words` is known not to be empty here, so begin() + 1 is a
  // valid start.
  auto args = CliArgs::Parse({words.begin() + 1, words.end()}, command->second.valued, command->second.flags, error);
  if (!args) {
    err << "decant-levels: " << words[0] << ": " << error << "\n" << kUsage;
    return kExitBadInput;
  }
  CommandContext context(*args, out, err);
  return command->second.run(context);
}

}  // namespace levels

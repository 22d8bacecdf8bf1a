/*
 * Prints a shortest solution for each level of a list, or for the one level chosen with "--level".
 * Each level is checked first, and one with faults is reported and skipped, so the solver sees
 * only levels that passed.
 */
#include "game/water/LevelCheck.h"
#include "tools/levels/Commands.h"
#include "tools/levels/Solver.h"

#include <fmt/format.h>

namespace levels {

int SolveCommand(CommandContext& context) {
  LevelList list;
  if (!context.OpenList(1, "solve needs one level file", list)) return kExitBadInput;
  const auto& levels = list.levels;
  const auto& files = context.Args().Positionals();
  std::string error;
  // 0 is the default and stands for all levels, which is free to use because level numbers start
  // at 1.
  auto only = context.Args().Number("--level", 0, 1, static_cast<std::int64_t>(levels.size()), error);
  if (!only) return context.Fail(fmt::format("{}: {}", files[0], error));

  int status = kExitOk;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    if (*only != 0 && *only != number) continue;
    if (auto faults = Water::LevelCheck::Faults(levels[i], number, list.limits); !faults.empty()) {
      for (const auto& fault : faults) context.Err() << files[0] << ": " << fault << "\n";
      // The run goes on to the later levels; the status remembers that one had faults.
      status = kExitFaults;
      continue;
    }
    Solution solution = Solver::Solve(levels[i]);
    // Solve gets no expansion limit here, so it cannot give up, and any outcome but Solved means
    // the search proved there is no solution. The exit status stays as it was.
    if (solution.outcome != Solution::Outcome::Solved) {
      context.Out() << fmt::format("level {}: unsolvable\n", number);
      continue;
    }
    std::string line = fmt::format("level {}: {} pours:", number, solution.pours.size());
    // Bottles are numbered from 0, unlike levels: "0>3" pours the first bottle into the fourth.
    for (const Pour& pour : solution.pours) line += fmt::format(" {}>{}", pour.from, pour.to);
    context.Out() << line << "\n";
  }
  return status;
}

}  // namespace levels

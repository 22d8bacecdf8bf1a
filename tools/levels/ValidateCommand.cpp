/*
 * Checks a whole level list and sums up the result in a closing line and the exit status. Each
 * level is first tested for form and, if that finds nothing, handed to the solver, whose failure
 * counts as one more fault. Faults are the regular output here, so they go to the output stream.
 */
#include "game/water/LevelCheck.h"
#include "tools/levels/Commands.h"
#include "tools/levels/Solver.h"

#include <fmt/format.h>

#include <set>

namespace levels {

int ValidateCommand(CommandContext& context) {
  const auto& files = context.Args().Positionals();
  if (files.size() != 1) return context.Fail("validate needs one level file");
  Water::LevelLimits limits;
  std::vector<Water::Level> levels;
  if (!context.Limits(limits) || !context.ReadLevels(files[0], levels)) return kExitBadInput;
  const bool stats = context.Args().Has("--stats");

  std::size_t faultCount = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    auto faults = Water::LevelCheck::Faults(levels[i], number, limits);
    // The solver indexes fixed arrays by bottle and colour, so a malformed level must not reach
    // it.
    if (faults.empty()) {
      Solution solution = Solver::Solve(levels[i]);
      if (solution.outcome != Solution::Outcome::Solved) {
        faults.push_back(fmt::format("level {}: unsolvable", number));
      } else if (stats) {
        // The set counts distinct colours: bottles holding 1, 1, 2 and 2, 1 make two.
        std::set<int> colors;
        for (const auto& bottle : levels[i].bottles) colors.insert(bottle.colorIndexs.begin(), bottle.colorIndexs.end());
        context.Out() << fmt::format("level {}: {} colours, {} bottles, {} pours, effort {}\n", number, colors.size(),
                                     levels[i].bottles.size(), solution.pours.size(), solution.expanded);
      }
    }
    for (const auto& fault : faults) context.Out() << fault << "\n";
    // Counts faults, not levels: one level with two faults adds 2.
    faultCount += faults.size();
  }
  context.Out() << fmt::format("{}: {} levels, {} faults\n", files[0], levels.size(), faultCount);
  return faultCount == 0 ? kExitOk : kExitFaults;
}

}  // namespace levels

/*
 * Draws random boards and keeps those that fit the curve, one level at a time. Generate first
 * tries the ends of each band, then reseeds and builds the list, passing the keys of finished
 * levels to MakeLevel so that repeats are skipped. MakeLevel filters the boards from RandomLevel,
 * cheapest test first, and throws when no try fits. One random sequence runs through the whole
 * list, so each level depends on the seed and on the draws made for the levels before it.
 */
#include "tools/levels/Generator.h"

#include "game/solver/Solver.h"
#include "game/water/PourRules.h"
#include "tools/levels/LevelCanon.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <unordered_set>

namespace levels {
namespace {

struct Candidate {
  Water::Level level;
  std::string key;
  int pours = 0;
};

// Empty bottles are passed over, so only a filled bottle that is already finished rules a board
// out.
bool HasCompleteBottle(const Water::Level& level) {
  return std::any_of(level.bottles.begin(), level.bottles.end(), [](const Water::LevelBottle& b) {
    return !b.colorIndexs.empty() && Water::PourRules::IsComplete(b.colorIndexs);
  });
}

// The level the curve asks for at `number`: the first board whose shortest solution meets the
// goal, else the nearest to it within the range; taken levels are skipped.
Candidate MakeLevel(const DifficultyCurve& curve, int number, engine::Random& random,
                    const std::unordered_set<std::string>& taken) {
  const LevelTarget target = curve.TargetOf(number);
  std::optional<Candidate> best;
  for (int attempt = 0; attempt < Generator::kTries; ++attempt) {
    Water::Level level = Generator::RandomLevel(target.colors, target.emptyBottles, random);
    if (HasCompleteBottle(level)) continue;
    // A repeat is thrown away before it costs a proof.
    std::string key = LevelCanon::Key(level);
    if (taken.contains(key)) continue;
    const Water::Solution solution = Water::Solver::Solve(level, Generator::kSearchBudget);
    // A search that ends without a solution, for instance by using up its budget, costs a try like
    // any other rejected board.
    if (solution.outcome != Water::Solution::Outcome::Solved) continue;
    const int pours = static_cast<int>(solution.pours.size());
    if (!target.pours.Holds(pours)) continue;
    // Ties keep the earlier board: with a goal of 14 and a best of 12, a board of 16 pours is
    // dropped while one of 13 replaces it.
    if (best && std::abs(pours - target.pourGoal) >= std::abs(best->pours - target.pourGoal)) continue;
    best = Candidate{std::move(level), std::move(key), pours};
    if (pours == target.pourGoal) break;
  }
  if (!best) {
    const std::string breather =
        target.breather ? fmt::format(" (a breather, with the ranges of band {})", target.rangesBand + 1) : "";
    throw std::runtime_error(fmt::format(
        "{}: level {}{}: no new level of {} colours and {} empty bottles has a shortest solution of {} to {} "
        "pours within {} tries",
        curve.Name(target.band), number, breather, target.colors, target.emptyBottles, target.pours.min,
        target.pours.max, Generator::kTries));
  }
  best->level.lv = number;
  return std::move(*best);
}

}  // namespace

Water::Level Generator::RandomLevel(int colors, int emptyBottles, engine::Random& random) {
  std::vector<int> units;
  for (int c = 0; c < colors; ++c) units.insert(units.end(), Water::PourRules::kCapacity, c);
  // Shuffles in place from the back, swapping each unit with a randomly picked one. Colours keep
  // exactly one bottle's worth of units each.
  for (int i = static_cast<int>(units.size()) - 1; i > 0; --i) std::swap(units[i], units[random.Range(0, i + 1)]);
  Water::Level level;
  for (int b = 0; b < colors; ++b) {
    auto from = units.begin() + b * Water::PourRules::kCapacity;
    level.bottles.push_back({{from, from + Water::PourRules::kCapacity}});
  }
  // Growing the vector appends the empty bottles: 3 colours and 2 empty make 5 bottles, the last 2
  // without units.
  level.bottles.resize(static_cast<std::size_t>(colors + emptyBottles));
  return level;
}

std::vector<Water::Level> Generator::Generate(const DifficultyCurve& curve, const GeneratorOptions& options) {
  // A count beyond the curve is cut to its length, so 500 on a curve of 300 levels makes 300.
  const int count = options.count > 0 ? std::min(options.count, curve.LevelCount()) : curve.LevelCount();
  engine::Random random(options.seed.value_or(curve.Seed()));
  const std::unordered_set<std::string> none;
  // Bands ascend, so the first one starting past `count` ends the trial. The trial ignores
  // repeats, so the main loop can still throw when new boards run out.
  for (const CurveBand& band : curve.Bands()) {
    if (band.first > count) break;
    MakeLevel(curve, band.first, random, none);
    MakeLevel(curve, std::min(band.last, count), random, none);
  }
  // Restarts the sequence so that the trial's draws leave no trace in the list; a run with a
  // smaller count then gives the opening levels of the full list.
  random.Seed(options.seed.value_or(curve.Seed()));
  std::unordered_set<std::string> taken;
  std::vector<Water::Level> levels;
  for (int number = 1; number <= count; ++number) {
    Candidate made = MakeLevel(curve, number, random, taken);
    // The key comes from the colours alone, so hiding units afterwards does not make a repeated
    // board count as new.
    taken.insert(std::move(made.key));
    // A mystery level is the same proven level with its bottles' bottom units face down.
    for (Water::LevelBottle& bottle : made.level.bottles)
      bottle.hidden = curve.Mystery().HiddenOf(number, static_cast<int>(bottle.colorIndexs.size()));
    levels.push_back(std::move(made.level));
  }
  return levels;
}

}  // namespace levels

/*
 * Builds a level list one level at a time by dealing random boards and keeping those the solver
 * can prove. Cheap rejections come before the solver: boards with a finished bottle, then boards
 * whose canonical key is already known. The surviving candidates are ordered by difficulty, and
 * the level's place in the list decides which one is used. A single random stream runs through the
 * whole list, so a change in how many boards one level tries also alters the levels after it.
 */
#include "tools/levels/Generator.h"

#include "game/water/PourRules.h"
#include "tools/levels/LevelCanon.h"
#include "tools/levels/Solver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <unordered_set>

namespace levels {
namespace {

constexpr int kCandidates = 6;          // solvable candidates weighed for each level
constexpr int kAttemptsPerColor = 4000; // random tries before a level takes one colour more
constexpr std::uint64_t kSearchBudget = 2'000'000;  // candidates that take longer to prove are dropped
constexpr int kFirstLevelMostPours = 3;  // level 1 teaches the pour

struct Candidate {
  Water::Level level;
  std::string key;
  std::size_t pours;
  // The solver's expanded count, used to order candidates that need equally many pours.
  std::uint64_t effort;
};

bool HasCompleteBottle(const Water::Level& level) {
  return std::any_of(level.bottles.begin(), level.bottles.end(), [](const Water::LevelBottle& b) {
    return !b.colorIndexs.empty() && Water::PourRules::IsComplete(b.colorIndexs);
  });
}

}  // namespace

// With 101 levels and 12 colours at most, level 16 has progress 0.15, half of the climb; 0.5 to
// the power 0.8 is about 0.57, which adds 6 to the initial 2 and gives 8. Level 31 reaches 12. A
// list of one level has progress 0.
int Generator::ColorsFor(int number, int count, int maxColors) {
  // Reaches the maximum 30% into the list, climbing fastest at the start.
  const double progress = count > 1 ? static_cast<double>(number - 1) / (count - 1) : 0.0;
  const double ramp = std::pow(std::min(1.0, progress / 0.3), 0.8);
  return std::min(maxColors, 2 + static_cast<int>(std::lround((maxColors - 2) * ramp)));
}

Water::Level Generator::RandomLevel(int colors, int emptyBottles, engine::Random& random) {
  std::vector<int> units;
  for (int c = 0; c < colors; ++c) units.insert(units.end(), Water::PourRules::kCapacity, c);
  // Fisher-Yates shuffle from the back. It relies on Range leaving out its upper bound, since i +
  // 1 starts at one past the last index.
  for (int i = static_cast<int>(units.size()) - 1; i > 0; --i) std::swap(units[i], units[random.Range(0, i + 1)]);
  Water::Level level;
  for (int b = 0; b < colors; ++b) {
    auto from = units.begin() + b * Water::PourRules::kCapacity;
    level.bottles.push_back({{from, from + Water::PourRules::kCapacity}});
  }
  // The added bottles are default-constructed and so hold no units.
  level.bottles.resize(static_cast<std::size_t>(colors + emptyBottles));
  return level;
}

std::vector<Water::Level> Generator::Generate(const GeneratorOptions& options) {
  engine::Random random(options.seed);
  std::unordered_set<std::string> taken;
  std::vector<Water::Level> levels;
  for (int number = 1; number <= options.count; ++number) {
    const int mostPours = number == 1 ? kFirstLevelMostPours : INT32_MAX;
    std::vector<Candidate> candidates;
    int colors = ColorsFor(number, options.count, options.maxColors);
    for (int attempt = 0; static_cast<int>(candidates.size()) < kCandidates; ++attempt) {
      // The tries count rejected boards too. When they run out, a level with some candidates makes
      // do with those; one with none gets another colour and a fresh set of tries, until the
      // maximum is reached.
      if (attempt == kAttemptsPerColor) {
        if (!candidates.empty()) break;
        if (colors == options.maxColors) throw std::runtime_error("no new solvable level found");
        ++colors;
        attempt = 0;
      }
      Water::Level level = RandomLevel(colors, options.emptyBottles, random);
      if (HasCompleteBottle(level)) continue;
      std::string key = LevelCanon::Key(level);
      // Candidates of the same level are compared as well, so the choice below is between
      // different boards.
      if (taken.contains(key) ||
          std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) { return c.key == key; })) {
        continue;
      }
      Solution solution = Solver::Solve(level, kSearchBudget);
      // Running out of budget counts as a rejection, just like being unsolvable.
      if (solution.outcome != Solution::Outcome::Solved || static_cast<int>(solution.pours.size()) > mostPours) continue;
      candidates.push_back({std::move(level), std::move(key), solution.pours.size(), solution.expanded});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      return std::tie(a.pours, a.effort) < std::tie(b.pours, b.effort);
    });
    const double progress = options.count > 1 ? static_cast<double>(number - 1) / (options.count - 1) : 0.0;
    // The first level takes the easiest candidate and the last the hardest. Halfway through, with
    // six candidates, 0.5 * 5 = 2.5 rounds to index 3. There is at least one candidate here,
    // because the loop above otherwise throws.
    Candidate& chosen = candidates[static_cast<std::size_t>(std::lround(progress * (candidates.size() - 1)))];
    chosen.level.lv = number;
    // Only the chosen key is reserved; a candidate passed over may turn up again for a later
    // level.
    taken.insert(chosen.key);
    levels.push_back(std::move(chosen.level));
  }
  return levels;
}

}  // namespace levels

/*
 * Generates lists of levels from fixed seeds and checks each level with the game's own fault
 * check, the canonical key and the solver. The colour ramp is also tested alone, through
 * ColorsFor.
 */
#include "tools/levels/Generator.h"

#include "game/water/LevelCheck.h"
#include "game/water/PourRules.h"
#include "tools/levels/LevelCanon.h"
#include "tools/levels/Solver.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using levels::Generator;

// A set counts each colour once however many bottles hold it, and empty bottles add nothing.
int ColorsOf(const Water::Level& level) {
  std::set<int> colors;
  for (const auto& b : level.bottles) colors.insert(b.colorIndexs.begin(), b.colorIndexs.end());
  return static_cast<int>(colors.size());
}

TEST(GeneratorTest, LevelsAreWellFormedSolvableDistinctAndRiseInColours) {
  levels::GeneratorOptions options;
  options.count = 40;
  options.seed = 11;
  const auto levels = Generator::Generate(options);
  ASSERT_EQ(levels.size(), 40u);
  std::set<std::string> keys;
  int lastColors = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto& level = levels[i];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(level.lv, static_cast<int>(i) + 1);
    EXPECT_TRUE(Water::LevelCheck::Faults(level, level.lv).empty());
    // insert reports false for a key already present, so two levels alike but for bottle order or
    // colour names fail here.
    EXPECT_TRUE(keys.insert(levels::LevelCanon::Key(level)).second);
    const int colors = ColorsOf(level);
    EXPECT_GE(colors, lastColors);
    lastColors = colors;
    // There is one bottle's worth of water per colour: the first level, with 2 colours, has 2
    // bottles plus the empty ones.
    EXPECT_EQ(static_cast<int>(level.bottles.size()), colors + options.emptyBottles);
    auto solution = levels::Solver::Solve(level);
    ASSERT_EQ(solution.outcome, levels::Solution::Outcome::Solved);
    if (i == 0) {
      EXPECT_GE(solution.pours.size(), 2u);
      EXPECT_LE(solution.pours.size(), 3u);
    }
  }
  EXPECT_EQ(ColorsOf(levels.front()), 2);
  EXPECT_EQ(lastColors, 12);
}

TEST(GeneratorTest, SameSeedSameList) {
  levels::GeneratorOptions options;
  options.count = 8;
  options.seed = 5;
  EXPECT_EQ(Generator::Generate(options), Generator::Generate(options));
}

TEST(GeneratorTest, ColourRampStartsGentleAndReachesTheMaximum) {
  EXPECT_EQ(Generator::ColorsFor(1, 1000, 12), 2);
  EXPECT_LE(Generator::ColorsFor(10, 1000, 12), 3);
  EXPECT_EQ(Generator::ColorsFor(300, 1000, 12), 12);
  EXPECT_EQ(Generator::ColorsFor(1000, 1000, 12), 12);
  // Steps of only 0 or 1 mean the ramp never falls and skips no count between 2 and 12.
  for (int n = 2; n <= 1000; ++n) {
    const int step = Generator::ColorsFor(n, 1000, 12) - Generator::ColorsFor(n - 1, 1000, 12);
    EXPECT_TRUE(step == 0 || step == 1) << n;
  }
}

}  // namespace

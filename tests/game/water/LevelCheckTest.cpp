#include "game/water/LevelCheck.h"

#include <gtest/gtest.h>

namespace {

using Water::Level;
using Water::LevelCheck;

TEST(LevelCheckTest, WellFormedLevelHasNoFaults) {
  const Level level{1, {{{0, 0, 1, 1}}, {{1, 1, 0, 0}}, {{}}, {{}}}};
  EXPECT_TRUE(LevelCheck::Faults(level, 1).empty());
}

TEST(LevelCheckTest, EachFaultIsOneLineNamingTheLevel) {
  struct Case {
    Level level;
    Water::LevelLimits limits;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {{1, {{{0, 0, 0}}, {{0, 0}}}}, {}, {"level 9: colour 0 has 5 units (each colour needs exactly 4)"}},
      {{1, {{{1, 1, 1, 1, 1}}, {{1, 1, 1}}}},
       {},
       {"level 9: bottle 0 holds 5 units (at most 4)", "level 9: colour 1 has 8 units (each colour needs exactly 4)"}},
      {{1, {{{12, 12, 12, 12}}}}, {}, {"level 9: bottle 0 has colour 12 outside the colour table (0 to 11)"}},
      {{1, {{{12, 12, 12, 13}}, {{13, 13, 13, 12}}, {{}}}}, {14, 14}, {}},
      {{1, {{{-1}}}}, {}, {"level 9: bottle 0 has colour -1 outside the colour table (0 to 11)"}},
      {{1, {{{0, 0, 0, 0}}, {{}}, {{}}}}, {12, 2}, {"level 9: 3 bottles (at most 2)"}},
      {{1, {}}, {}, {"level 9: holds no water, so it could never be won"}},
      // The board looks for a win only after a pour: a finished or a locked start is never won.
      {{1, {{{0, 0, 0, 0}}, {{1, 1, 1, 1}}, {{}}}},
       {},
       {"level 9: is already won at start (every bottle is empty or full of one colour)"}},
      {{1, {{{0, 1, 0, 1}}, {{1, 0, 1, 0}}}}, {}, {"level 9: has no legal first pour"}},
      // A finished bottle is never lifted, though an empty bottle would take its colour.
      {{1, {{{2, 2, 2, 2}}, {{0, 1, 0, 1}}, {{1, 0, 1, 0}}}}, {}, {"level 9: has no legal first pour"}},
      {{1, {{{2, 2, 2, 2}}, {{0, 1, 0, 1}}, {{1, 0, 1, 0}}, {{}}}}, {}, {}},
      // Hidden units lie under a unit that shows.
      {{1, {{{0, 0, 1, 1}, 3}, {{1, 1, 0, 0}, 1}, {{}}, {{}}}}, {}, {}},
      {{1, {{{0, 0, 1, 1}, 4}, {{1, 1, 0, 0}, -1}, {{}, 1}, {{}}}},
       {},
       {"level 9: bottle 0 hides 4 of its 4 units (its top unit must show)", "level 9: bottle 1 hides -1 units (a count from 0)",
        "level 9: bottle 2 hides 1 of its 0 units (its top unit must show)"}},
      // A level that breaks the board's limits reports those only.
      {{1, {{{0, 0, 0, 0, 0}}}},
       {},
       {"level 9: bottle 0 holds 5 units (at most 4)", "level 9: colour 0 has 5 units (each colour needs exactly 4)"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelCheck::Faults(c.level, 9, c.limits), c.faults);
  }
}

}  // namespace

// Mystery levels and the colour symbols played through the real program's script: hidden units
// dump as -1 until they show and stay shown after undo, and the symbols switch outlives a restart.
#include "DecantFixture.h"

namespace {

TEST_F(DecantTest, AHiddenUnitShowsWhenUncoveredAndStaysShownAfterUndo) {
  // Units are listed from the bottom up, and `hidden` counts from the bottom. Bottle 0 therefore
  // starts as -1, -1, 1, 2. Pouring the 2 away uncovers nothing new, but the next pour takes both
  // 1s, including the hidden one, and leaves the 0 on top, where it shows.
  std::ofstream(dir / "levels.json") << R"([{"lv": 1, "bottles": [{"colorIndexs": [0, 1, 1, 2], "hidden": 2},
    {"colorIndexs": [2, 2, 2]}, {"colorIndexs": [1, 0, 0, 0], "hidden": 1}, {"colorIndexs": [1]}]}])";
  Outcome run = Decant("frames 320\ndump\n"
                       "tap-bottle 0\ntap-bottle 1\nwait 2.5\ndump\n"
                       "tap-bottle 0\ntap-bottle 3\nwait 2.5\ndump\n"
                       "tap-node UIGame/Root/Bottom/WithdrawBt\nframes 2\ndump\n",
                       "--levels " + (dir / "levels.json").string());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 4u);
  // Reads the units of one bottle in one dump, bottom first.
  auto units = [&](std::size_t dump, std::size_t bottle) { return dumps[dump]["bottles"][bottle]["units"].get<std::vector<int>>(); };
  EXPECT_EQ(units(0, 0), (std::vector<int>{-1, -1, 1, 2}));
  EXPECT_EQ(units(0, 2), (std::vector<int>{-1, 0, 0, 0}));
  EXPECT_EQ(units(1, 0), (std::vector<int>{-1, -1, 1})) << "still under a unit that shows";
  EXPECT_EQ(units(2, 0), (std::vector<int>{0})) << "uncovered: it turns over";
  EXPECT_EQ(units(2, 3), (std::vector<int>{1, 1, 1}));
  // The undo puts both 1s back on the 0, yet none of the three returns to -1.
  EXPECT_EQ(units(3, 0), (std::vector<int>{0, 1, 1})) << "undo keeps what was seen";
  // Bottle 2 was never poured from, so its lowest unit is still hidden.
  EXPECT_EQ(units(3, 2), (std::vector<int>{-1, 0, 0, 0}));
}

TEST_F(DecantTest, TheSymbolsSwitchIsOffAtFirstAndSurvivesARestart) {
  Outcome first = Decant("frames 320\ndump\ntap-node UIGame/Root/Top/SettingBt\nframes 20\n"
                         "tap-node UISetting/Root/Panel/Layout/Symbols/Bt\nframes 1\ndump\n");
  ASSERT_EQ(first.status, 0) << first.err;
  const auto before = Dumps(first.out);
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[0]["symbols"], false);
  EXPECT_EQ(before[1]["symbols"], true);
  // Uses the same data folder and does not touch the switch, so the value can only come from what
  // the first run stored.
  Outcome second = Decant("frames 320\ndump\n");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(Dumps(second.out).at(0)["symbols"], true);
}

}  // namespace

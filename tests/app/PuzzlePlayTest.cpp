#include "DecantFixture.h"

#include "tools/levels/Solver.h"
#include "engine/scene/Assets.h"
#include "game/water/LevelFile.h"
#include "game/water/LevelJson.h"

namespace {

// A pour takes 1 / 1.4 s to fly over, as long to tilt, a quarter of that to hold and 1 / 1.4 s
// home: the next tap waits until it is over, as a player would.
constexpr const char* kAfterPour = "wait 2.5\n";

std::vector<Water::Level> ShippedLevels() {
  std::stringstream packed;
  packed << std::ifstream(engine::Assets::DefaultRoot() / "resources/Data/Level.txt", std::ios::binary).rdbuf();
  std::vector<Water::Level> levels;
  std::string error;
  EXPECT_TRUE(Water::LevelFile::Unpack(packed.str(), Water::LevelFile::kDefaultKey, levels, error)) << error;
  return levels;
}

std::string PourScript(const levels::Solution& solution) {
  std::string script;
  for (const levels::Pour& pour : solution.pours) {
    script += "tap-bottle " + std::to_string(pour.from) + "\ntap-bottle " + std::to_string(pour.to) + "\n" + kAfterPour;
  }
  return script;
}

TEST_F(DecantTest, TheSolverSolutionsWinTheFirstShippedLevelsOneAfterAnother) {
  const std::vector<Water::Level> levels = ShippedLevels();
  ASSERT_GE(levels.size(), 5u);
  std::string script = "frames 120\n";
  for (int n = 0; n < 5; ++n) {
    levels::Solution solution = levels::Solver::Solve(levels[static_cast<std::size_t>(n)]);
    ASSERT_EQ(solution.outcome, levels::Solution::Outcome::Solved) << "level " << n + 1;
    script += PourScript(solution) + "wait 1.5\ndump\n";
  }
  // A small screen: the taps land on the bottles all the same, and drawing costs little.
  Outcome run = Decant(script, "--size 135x240");
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 5u);
  for (int n = 0; n < 5; ++n) EXPECT_EQ(dumps[static_cast<std::size_t>(n)]["level"], n + 2) << "after level " << n + 1;
}

TEST_F(DecantTest, LevelOneIsWonHeadlessAndTheNextLevelSurvivesARestart) {
  Outcome won = Decant("frames 120\ntap-bottle 1\ntap-bottle 2\nwait 2.5\ntap-bottle 0\ntap-bottle 1\nwait 2.5\n"
                       "tap-bottle 0\ntap-bottle 2\nwait 4\ndump\n");
  ASSERT_EQ(won.status, 0);
  EXPECT_EQ(Dumps(won.out).at(0)["level"], 2);
  Outcome again = Decant("frames 120\ndump\n");
  auto dump = Dumps(again.out).at(0);
  EXPECT_EQ(dump["level"], 2);
  EXPECT_EQ(dump["bottles"].size(), 4u);
  EXPECT_TRUE(dump["idle"].get<bool>());
}

TEST_F(DecantTest, DumpShowsTheBoardTheSelectionAndTheCamera) {
  Outcome run = Decant("frames 120\ntap-bottle 0\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  auto dump = Dumps(run.out).at(0);
  EXPECT_EQ(dump["selected"], 0);
  EXPECT_EQ(dump["undo"], 0);
  EXPECT_NEAR(dump["camera"]["boundsWidth"].get<double>(), 13.94, 1e-4);
  EXPECT_GT(dump["camera"]["orthoSize"].get<double>(), 0);
  EXPECT_EQ(dump["bottles"][0]["units"], (std::vector<int>{0, 1, 1, 1}));
  EXPECT_FALSE(dump["bottles"][0]["out"].get<bool>());
}

struct BadLevels {
  const char* name;
  const char* json;
  const char* expected;  // in the message
};

class DecantLevelsTest : public DecantTest, public ::testing::WithParamInterface<BadLevels> {};

TEST_P(DecantLevelsTest, ABadLevelListStopsWithAMessageNamingTheLevel) {
  const BadLevels& c = GetParam();
  const fs::path file = dir / "levels.json";
  std::ofstream(file) << c.json;
  Outcome run = Decant("dump\n", "--levels " + file.string());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DecantLevelsTest,
    ::testing::Values(BadLevels{"NotJson", "[{\"lv\": 1,", "levels.json"},
                      BadLevels{"OverFull", R"([{"lv": 1, "bottles": [{"colorIndexs": [0, 0]}]},
                                              {"lv": 2, "bottles": [{"colorIndexs": [0, 0, 0, 0, 0]}, {"colorIndexs": []}]}])",
                                "level 2"},
                      BadLevels{"ColourOutsideTheTable", R"([{"lv": 1, "bottles": [{"colorIndexs": [12, 12, 12, 12]}]}])",
                                "level 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecantTest, APlainLevelListIsPlayedInsteadOfThePackagedOne) {
  const fs::path file = dir / "levels.json";
  std::ofstream(file) << R"([{"lv": 7, "bottles": [{"colorIndexs": [3, 3, 3]}, {"colorIndexs": [3]}]}])";
  Outcome run = Decant("frames 120\ntap-bottle 1\ntap-bottle 0\nwait 4\ndump\n", "--levels " + file.string());
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  auto dump = Dumps(run.out).at(0);
  EXPECT_EQ(dump["level"], 2);
  EXPECT_EQ(dump["bottles"][0]["units"], (std::vector<int>{3, 3, 3}));  // level 2 wraps to the only level
}

}  // namespace

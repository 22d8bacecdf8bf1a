/*
 * Plays water-sort boards by handing the program scripts of taps, frames and waits, then checks
 * the JSON dumps, the exit status and the error text. Levels come from the shipped packed file,
 * from a plain list given with --levels, or from a packed file in a copied content folder given
 * with --assets. A test writes its files under dir before the run that reads them. A bad plain
 * list stops the run with status 2, while a bad packed file is logged and the game goes on with a
 * built-in level.
 */
#include "DecantFixture.h"

#include "tools/levels/Solver.h"
#include "engine/scene/Assets.h"
#include "game/water/LevelFile.h"
#include "game/water/LevelJson.h"
#include "packages/common/util/TextScrambler.h"

#include <algorithm>

namespace {

// A pour takes 1 / 1.4 s to fly over, as long to tilt, a quarter of that to hold and 1 / 1.4 s
// home: the next tap waits until it is over, as a player would.
constexpr const char* kAfterPour = "wait 2.5\n";
// A won level waits behind the win popup (and a full step meter behind the step popup) until the
// claim is tapped.
constexpr const char* kClaim = "claim\n";

// Reads the packed file in binary, so its bytes stay as they are, and unpacks it. A failed unpack
// marks the test failed but still returns what levels holds, so the caller checks the size before
// it indexes.
std::vector<Water::Level> ShippedLevels() {
  std::stringstream packed;
  packed << std::ifstream(engine::Assets::DefaultRoot() / "resources/Data/Level.txt", std::ios::binary).rdbuf();
  std::vector<Water::Level> levels;
  std::string error;
  EXPECT_TRUE(Water::LevelFile::Unpack(packed.str(), Water::LevelFile::kDefaultKey, levels, error)) << error;
  return levels;
}

// Turns each pour into two taps, source before target, and a wait for the flight: a pour from 1 to
// 2 gives tap-bottle 1, tap-bottle 2, wait 2.5, claim. The claim follows every pour because the
// script does not know which one brings up a popup.
std::string PourScript(const levels::Solution& solution) {
  std::string script;
  for (const levels::Pour& pour : solution.pours) {
    script += "tap-bottle " + std::to_string(pour.from) + "\ntap-bottle " + std::to_string(pour.to) + "\n" + kAfterPour + kClaim;
  }
  return script;
}

TEST_F(DecantTest, TheSolverSolutionsWinTheFirstShippedLevelsOneAfterAnother) {
  const std::vector<Water::Level> levels = ShippedLevels();
  ASSERT_GE(levels.size(), 5u);
  std::string script = "frames 320\n";
  for (int n = 0; n < 5; ++n) {
    levels::Solution solution = levels::Solver::Solve(levels[static_cast<std::size_t>(n)]);
    ASSERT_EQ(solution.outcome, levels::Solution::Outcome::Solved) << "level " << n + 1;
    script += PourScript(solution) + "dump\n";
  }
  // A small screen: the taps land on the bottles all the same, and drawing costs little.
  Outcome run = Decant(script, "--size 135x240");
  // Shows only the last 2000 characters of the log. The size test is needed because size() is
  // unsigned: with 1500 characters, size() - 2000 would wrap to a huge offset and substr would
  // throw.
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 5u);
  // Each level's last claim comes before its dump, so the dump already shows the next level: for n
  // = 0, level 1 is won and the dump must read 2.
  for (int n = 0; n < 5; ++n) EXPECT_EQ(dumps[static_cast<std::size_t>(n)]["level"], n + 2) << "after level " << n + 1;
}

// The second run gets no taps, so its level 2 can only come from what the first run saved. The
// first script has no claim, so the level must go up at the win and not at the claim.
TEST_F(DecantTest, LevelOneIsWonHeadlessAndTheNextLevelSurvivesARestart) {
  Outcome won = Decant("frames 320\ntap-bottle 1\ntap-bottle 2\nwait 2.5\ntap-bottle 0\ntap-bottle 1\nwait 2.5\n"
                       "tap-bottle 0\ntap-bottle 2\nwait 4\ndump\n");
  ASSERT_EQ(won.status, 0);
  EXPECT_EQ(Dumps(won.out).at(0)["level"], 2);
  Outcome again = Decant("frames 320\ndump\n");
  auto dump = Dumps(again.out).at(0);
  EXPECT_EQ(dump["level"], 2);
  EXPECT_EQ(dump["bottles"].size(), 6u);
  EXPECT_TRUE(dump["idle"].get<bool>());
}

TEST_F(DecantTest, DumpShowsTheBoardTheSelectionAndTheCamera) {
  Outcome run = Decant("frames 320\ntap-bottle 0\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  auto dump = Dumps(run.out).at(0);
  EXPECT_EQ(dump["selected"], 0);
  EXPECT_EQ(dump["undo"], 0);
  EXPECT_NEAR(dump["camera"]["boundsWidth"].get<double>(), 13.94, 1e-4);
  EXPECT_GT(dump["camera"]["orthoSize"].get<double>(), 0);
  EXPECT_EQ(dump["bottles"][0]["units"], (std::vector<int>{0, 1, 1, 1}));
  EXPECT_FALSE(dump["bottles"][0]["out"].get<bool>());
}

// Two independent last pours: 0 into 1 and 2 into 3 each finish two bottles.
constexpr const char* kTwoLastPours =
    R"([{"lv": 1, "bottles": [{"colorIndexs": [1]}, {"colorIndexs": [1, 1, 1]}, {"colorIndexs": [2]}, {"colorIndexs": [2, 2, 2]}]}])";

// One timing of the two pours and the landing it must lead to. Checking sameFrame as well as the
// level makes the test fail if changed animation times end the overlap.
struct TwoPours {
  const char* name;
  int gap;      // frames between the two pours' starts
  int hurryAt;  // frames after the second pour starts to hurry it by tapping its target; -1 never
  bool sameFrame;
};

class DecantTwoPoursTest : public DecantTest, public ::testing::WithParamInterface<TwoPours> {};

// The second pour, started 39 frames later and hurried 60 frames into its flight, comes home on
// the same frame as the first.
TEST_P(DecantTwoPoursTest, TwoPoursThatBothFinishTheBoardRaiseTheLevelOnce) {
  const TwoPours& c = GetParam();
  const fs::path file = dir / "levels.json";
  std::ofstream(file) << kTwoLastPours;
  std::string script = "frames 320\ntap-bottle 0\ntap-bottle 1\nframes " + std::to_string(c.gap) +
                       "\ntap-bottle 2\ntap-bottle 3\n";
  if (c.hurryAt >= 0) script += "frames " + std::to_string(c.hurryAt) + "\ntap-bottle 3\n";
  // One dump per frame for 150 frames shows the exact frame on which a bottle comes home; the dump
  // after the wait makes 151.
  for (int i = 0; i < 150; ++i) script += "frames 1\ndump\n";
  Outcome run = Decant(script + "wait 1.5\ndump\n", "--levels " + file.string());
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 151u);
  // Finds the frame of the first dump in which the bottle is no longer out, or -1 if it stays out.
  // The last dump is not searched, since it follows a wait and not a single frame.
  auto homeAt = [&](int bottle) {
    for (std::size_t i = 0; i + 1 < dumps.size(); ++i) {
      if (!dumps[i]["bottles"][bottle]["out"].get<bool>()) return dumps[i]["frame"].get<int>();
    }
    return -1;
  };
  const int first = homeAt(0), second = homeAt(2);
  ASSERT_NE(first, -1);
  ASSERT_NE(second, -1);
  EXPECT_EQ(first == second, c.sameFrame) << "home on frames " << first << " and " << second;
  // Play starts at level 1, so a win counted twice would read 3.
  EXPECT_EQ(dumps.back()["level"], 2);
}

// In the first case the hurrying tap comes 39 + 60 = 99 frames after the first pour starts. In the
// second no frames are asked for between the pours, yet they must land on different frames. The
// lambda supplies the test names, which googletest needs to be unique.
INSTANTIATE_TEST_SUITE_P(Pours, DecantTwoPoursTest,
                         ::testing::Values(TwoPours{"InTheSameFrame", 39, 60, true},
                                           TwoPours{"OneAfterTheOther", 0, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadLevels {
  const char* name;
  std::string json;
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

// LabelTooLarge expects level 2 though its lv cannot be read, so the number counts places in the
// list. 1e400 is beyond what a double holds, about 1.8e308. In NoLegalFirstPour both bottles are
// full with four units, so neither can take a pour.
INSTANTIATE_TEST_SUITE_P(
    Faults, DecantLevelsTest,
    ::testing::Values(BadLevels{"NotJson", "[{\"lv\": 1,", "levels.json"},
                      BadLevels{"OverFull", R"([{"lv": 1, "bottles": [{"colorIndexs": [0, 0]}]},
                                              {"lv": 2, "bottles": [{"colorIndexs": [0, 0, 0, 0, 0]}, {"colorIndexs": []}]}])",
                                "level 2"},
                      BadLevels{"ColourOutsideTheTable", R"([{"lv": 1, "bottles": [{"colorIndexs": [12, 12, 12, 12]}]}])",
                                "level 1"},
                      BadLevels{"AlreadyWon", R"([{"lv": 1, "bottles": [{"colorIndexs": [0, 0, 1, 1]}, {"colorIndexs": [1, 1, 0, 0]}, {"colorIndexs": []}]},
                                                {"lv": 2, "bottles": [{"colorIndexs": [3, 3, 3, 3]}, {"colorIndexs": []}]}])",
                                "level 2: is already won at start"},
                      BadLevels{"NoLegalFirstPour", R"([{"lv": 1, "bottles": [{"colorIndexs": [0, 1, 0, 1]}, {"colorIndexs": [1, 0, 1, 0]}]}])",
                                "level 1: has no legal first pour"},
                      BadLevels{"ColourTooLarge", R"([{"lv": 1, "bottles": [{"colorIndexs": [1e400]}]}])",
                                "level 1: a number out of range"},
                      BadLevels{"LabelTooLarge", R"([{"lv": 1, "bottles": []}, {"lv": 1e400, "bottles": []}])",
                                "level 2: a number out of range"},
                      BadLevels{"NestedTooDeep",
                                R"([{"lv": 1, "bottles": [{"colorIndexs": [)" + std::string(90000, '[') +
                                    std::string(90000, ']') + "]}]}]",
                                "level 1: nested deeper than"}),
    [](const auto& info) { return std::string(info.param.name); });

// The packaged level file of a copied content folder, as the game finds it.
class DecantPackagedLevelsTest : public DecantTest {
 protected:
  // Copies the whole default content, replaces its level file and returns the option that points
  // the program at the copy. Remove dir/assets before calling it again in one test: fs::copy
  // without an overwrite option throws when a file is already there.
  std::string AssetsWithLevelFile(const std::string& content) {
    const fs::path assets = dir / "assets";
    fs::copy(engine::Assets::DefaultRoot(), assets, fs::copy_options::recursive);
    std::ofstream(assets / "resources/Data/Level.txt", std::ios::binary | std::ios::trunc) << content;
    return "--assets " + assets.string();
  }
  static std::string Packed(const std::string& plain) {
    return Common::TextScrambler::ScrambleUtf8(plain, Water::LevelFile::kDefaultKey);
  }
};

TEST_F(DecantPackagedLevelsTest, ADamagedFileIsLoggedNamingTheLevelAndTheBoardFallsBack) {
  const std::pair<std::string, std::string> cases[] = {
      {R"([{"lv":1,"bottles":[{"colorIndexs":[3,3,3]},{"colorIndexs":[3]}]},{"lv":1e400,"bottles":[]}])",
       "level 2: a number out of range"},
      {R"([{"lv":1,"bottles":[{"colorIndexs":[-1e400]}]}])", "level 1: a number out of range"},
      {R"([{"lv":1,"bottles":[{"colorIndexs":[)" + std::string(90000, '[') + std::string(90000, ']') + "]}]}]",
       "level 1: nested deeper than"},
  };
  for (const auto& [plain, message] : cases) {
    Outcome run = Decant("frames 320\ndump\n", AssetsWithLevelFile(Packed(plain)));
    ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
    EXPECT_NE(run.err.find("level file Data/Level: " + message), std::string::npos) << run.err.substr(0, 2000);
    // The count tells the fallback apart: no level in the damaged files has more than two bottles.
    // The good level 1 of the first case is not played either.
    EXPECT_EQ(Dumps(run.out).at(0)["bottles"].size(), 3u);  // the built-in level
    fs::remove_all(dir / "assets");
  }
}

// The tool accepts the same files (its tests show it).
TEST_F(DecantPackagedLevelsTest, AByteOrderMarkBeforeEitherLevelFileIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string plain = R"([{"lv": 7, "bottles": [{"colorIndexs": [3, 3, 3]}, {"colorIndexs": [3]}]}])";
  const fs::path file = dir / "levels.json";
  std::ofstream(file, std::ios::binary) << bom << plain;
  // The mark stands before the packed text and is not scrambled with it, so it has to be skipped
  // before unpacking.
  for (const std::string& extra : {"--levels " + file.string(), AssetsWithLevelFile(bom + Packed(plain))}) {
    Outcome run = Decant("frames 320\ndump\n", extra);
    ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
    EXPECT_EQ(Dumps(run.out).at(0)["bottles"][0]["units"], (std::vector<int>{3, 3, 3})) << extra;
  }
}

// One pour brings bottle 0 to four units and wins. The level then reads 2 although the entry's lv
// is 7, so progress does not follow the label. Three units in bottle 0 show a board loaded anew,
// since the pour had left four there.
TEST_F(DecantTest, APlainLevelListIsPlayedInsteadOfThePackagedOne) {
  const fs::path file = dir / "levels.json";
  std::ofstream(file) << R"([{"lv": 7, "bottles": [{"colorIndexs": [3, 3, 3]}, {"colorIndexs": [3]}]}])";
  Outcome run = Decant(std::string("frames 320\ntap-bottle 1\ntap-bottle 0\nwait 3\n") + kClaim + "dump\n", "--levels " + file.string());
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  auto dump = Dumps(run.out).at(0);
  EXPECT_EQ(dump["level"], 2);
  EXPECT_EQ(dump["bottles"][0]["units"], (std::vector<int>{3, 3, 3}));  // level 2 wraps to the only level
}

}  // namespace

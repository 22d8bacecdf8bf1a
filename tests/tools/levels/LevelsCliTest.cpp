/*
 * Runs the level tool's commands inside the test process and checks the exit code, the printed
 * text and the files written. A test writes its inputs into a folder of its own, calls Run with
 * the words of a command, then looks at out_ and err_. The codes seen here are 0 for work done, 1
 * for a list that was read but has faults, and 2 for wrong options or input that cannot be used.
 * Some tests feed one command's output to the next, so the order of their calls matters.
 */
#include "tools/levels/LevelsCli.h"

#include "game/water/LevelFile.h"
#include "game/water/LevelJson.h"
#include "packages/common/util/TextScrambler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class LevelsCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time out of each other's
    // files.
    dir_ = fs::temp_directory_path() /
           ("decant-levels-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Gives back the full path, ready to be a command word. The stream is a temporary, so the file
  // is closed before a command reads it; binary mode keeps packaged bytes as they are.
  std::string File(const std::string& name, const std::string& content) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The text with each run of spaces made one, so that tables compare by their cells.
  static std::string Squeeze(const std::string& text) {
    std::string out;
    for (char c : text) {
      // Only spaces are joined: line breaks stay, and a row that starts with spaces keeps one, as
      // the breathers row looked for below does.
      if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    }
    return out;
  }

  // Empties both streams first, so they hold the last command's text alone. Text needed later has
  // to be copied out before the next Run.
  int Run(std::vector<std::string> words) {
    out_.str("");
    err_.str("");
    return levels::LevelsCli::Run(words, out_, err_);
  }

  fs::path dir_;
  std::ostringstream out_, err_;
};

// Units are listed from the bottom up. Level 1: the top 0 of bottle 1 goes to the empty bottle,
// the 1 on bottle 0 completes bottle 1, and the three 0s left join the first. Level 2 gets stuck:
// moving both top 0s to the empty bottle leaves 0, 1, 1 in each of the others, and four 1s never
// fit above a 0.
constexpr const char* kTwoLevels = R"([
{"lv":1,"bottles":[{"colorIndexs":[0,0,0,1]},{"colorIndexs":[1,1,1,0]},{"colorIndexs":[]}]},
{"lv":2,"bottles":[{"colorIndexs":[0,1,1,0]},{"colorIndexs":[0,1,1,0]},{"colorIndexs":[]}]}
])";

TEST_F(LevelsCliTest, SolvePrintsOneLinePerLevel) {
  const std::string file = File("two.json", kTwoLevels);
  // An unsolvable level is an answer and not a failure: solve still exits with 0.
  EXPECT_EQ(Run({"solve", file}), 0);
  EXPECT_EQ(out_.str(), "level 1: 3 pours: 1>2 0>1 0>2\nlevel 2: unsolvable\n");
  EXPECT_EQ(Run({"solve", file, "--level", "2"}), 0);
  EXPECT_EQ(out_.str(), "level 2: unsolvable\n");
  EXPECT_EQ(Run({"solve", file, "--level", "3"}), 2);
  EXPECT_NE(err_.str().find("--level"), std::string::npos);
}

TEST_F(LevelsCliTest, ValidateNamesEachFaultAndLevel) {
  const std::string file = File("faulty.json", R"([
{"lv":1,"bottles":[{"colorIndexs":[0,0,0,0]},{"colorIndexs":[]}]},
{"lv":2,"bottles":[{"colorIndexs":[0,1,0,1]},{"colorIndexs":[1,0,1,0]}]},
{"lv":3,"bottles":[{"colorIndexs":[0,0,0,0,0]},{"colorIndexs":[13,13,13]}]},
{"lv":4,"bottles":[{"colorIndexs":[0,1,1,0]},{"colorIndexs":[0,1,1,0]},{"colorIndexs":[]}]},
{"lv":5,"bottles":[{"colorIndexs":[0,0,0,1]},{"colorIndexs":[1,1,1,0]},{"colorIndexs":[]}]}
])");
  // One fault each for levels 1, 2 and 4, three for level 3 and none for level 5 make 6. Level 4
  // has well-formed bottles and a legal first pour; only solving it shows the fault.
  EXPECT_EQ(Run({"validate", file}), 1);
  EXPECT_EQ(out_.str(),
            "level 1: is already won at start (every bottle is empty or full of one colour)\n"
            "level 2: has no legal first pour\n"
            "level 3: bottle 0 holds 5 units (at most 4)\n"
            "level 3: bottle 1 has colour 13 outside the colour table (0 to 11)\n"
            "level 3: colour 0 has 5 units (each colour needs exactly 4)\n"
            "level 4: unsolvable\n" +
                file + ": 5 levels, 6 faults\n");
}

TEST_F(LevelsCliTest, ValidateStatsAndTheColourOption) {
  const std::string file = File("wide.json", R"([{"lv":1,"bottles":[{"colorIndexs":[13,13,0,0]},{"colorIndexs":[0,0,13,13]},{"colorIndexs":[]}]}])");
  // Colour 13 lies outside the default 0 to 11; with --colors 14 the table runs from 0 to 13 and
  // the same file passes.
  EXPECT_EQ(Run({"validate", file}), 1);
  EXPECT_EQ(Run({"validate", file, "--stats", "--colors", "14"}), 0);
  EXPECT_EQ(Squeeze(out_.str()), "level 1: 2 colours, 3 bottles, 3 pours, effort 3\n"
                                 "band (min/median/max) levels colours bottles pours effort\n"
                                 "levels 1-1 1 2/2/2 3/3/3 3/3/3 3/3/3\n" +
                                     file + ": 1 levels, 0 faults\n");
  // A value out of an option's range is a wrong command, hence 2 and not the 1 of a faulty list.
  EXPECT_EQ(Run({"validate", file, "--colors", "16"}), 2);
  EXPECT_EQ(Run({"validate", file, "--max-bottles", "17"}), 2);
}

TEST_F(LevelsCliTest, BadFilesExitTwoNamingTheFileAndLevel) {
  // The third text does not begin like JSON, so it is taken for a packaged file, and the message
  // says so.
  const std::pair<std::string, std::string> cases[] = {
      {"[{\"lv\":1,\"bottles\":[", "not valid JSON"},
      {R"([{"lv":1,"bottles":[]},{"lv":2}])", "level 2: has no \"bottles\" array"},
      {"garbage", "packaged level file: not valid JSON"},
  };
  for (const auto& [content, message] : cases) {
    const std::string file = File("bad.json", content);
    for (const char* command : {"validate", "solve"}) {
      EXPECT_EQ(Run({command, file}), 2) << content;
      EXPECT_NE(err_.str().find(file + ": "), std::string::npos) << err_.str();
      EXPECT_NE(err_.str().find(message), std::string::npos) << err_.str();
    }
  }
  EXPECT_EQ(Run({"validate", Path("missing.json")}), 2);
  EXPECT_NE(err_.str().find("missing.json: cannot read the file"), std::string::npos);
  EXPECT_EQ(Run({"frobnicate"}), 2);
  EXPECT_EQ(Run({"validate", Path("x"), "--bogus"}), 2);
}

// What used to abort every command: a number too large for a double, and a unit nested so deep
// that describing it exhausted the stack.
TEST_F(LevelsCliTest, NumbersTooLargeAndDeepNestingExitTwoInEveryCommand) {
  // These brackets are closed again in the third case, so that text is well formed and its depth
  // alone is the reason to refuse it.
  const std::string deep(90000, '[');
  const std::pair<std::string, std::string> cases[] = {
      {R"([{"lv":1,"bottles":[{"colorIndexs":[1e400]}]}])", "level 1: a number out of range"},
      {R"([{"lv":1,"bottles":[]},{"lv":1e400,"bottles":[]}])", "level 2: a number out of range"},
      {R"([{"lv":1,"bottles":[{"colorIndexs":[)" + deep + std::string(90000, ']') + "]}]}]", "level 1: nested deeper than"},
  };
  const std::string key = Water::LevelFile::kDefaultKey;
  for (const auto& [content, message] : cases) {
    // Each text is tried plain and scrambled, so both ways of reading a file must refuse it.
    for (const std::string& file :
         {File("bad.json", content), File("Bad.txt", Common::TextScrambler::ScrambleUtf8(content, key))}) {
      const std::vector<std::vector<std::string>> commands = {
          {"validate", file}, {"solve", file}, {"pack", file, Path("out")}, {"unpack", file, Path("out")}};
      for (const auto& words : commands) {
        EXPECT_EQ(Run(words), 2) << words[0] << " " << file;
        EXPECT_NE(err_.str().find(file + ": "), std::string::npos) << err_.str();
        EXPECT_NE(err_.str().find(message), std::string::npos) << err_.str();
        // No output may be left behind. All rounds share this path, so one stray file would fail
        // the later ones too.
        EXPECT_FALSE(fs::exists(Path("out")));
      }
    }
  }
}

// The game skips a byte order mark at the start of a level file; so does the tool, plain or packaged.
TEST_F(LevelsCliTest, AByteOrderMarkAtTheStartIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string key = Water::LevelFile::kDefaultKey;
  // In the packaged file the mark stands in front of the scrambled text and is not scrambled with
  // it.
  for (const std::string& file : {File("bom.json", bom + "\n" + kTwoLevels),
                                  File("bom.txt", bom + Common::TextScrambler::ScrambleUtf8(kTwoLevels, key))}) {
    EXPECT_EQ(Run({"solve", file}), 0) << err_.str();
    EXPECT_EQ(out_.str(), "level 1: 3 pours: 1>2 0>1 0>2\nlevel 2: unsolvable\n");
  }
}

TEST_F(LevelsCliTest, PackAndUnpackRoundTrip) {
  const std::string plain = File("plain.json", kTwoLevels);
  const std::string packed = Path("Level.txt");
  const std::string back = Path("back.json");
  // Level 2 of this list is unsolvable and packing still succeeds: pack refuses malformed levels
  // but lets an unsolvable one through.
  ASSERT_EQ(Run({"pack", plain, packed}), 0) << err_.str();
  const std::string key = Water::LevelFile::kDefaultKey;
  std::vector<Water::Level> original, fromPacked;
  std::string error;
  ASSERT_TRUE(Water::LevelJson::Read(kTwoLevels, original, error));
  ASSERT_TRUE(Water::LevelFile::Unpack(Read(packed), key, fromPacked, error)) << error;
  EXPECT_EQ(fromPacked, original);

  // Every command reads the packaged file as well.
  EXPECT_EQ(Run({"solve", packed, "--level", "1"}), 0);
  EXPECT_EQ(out_.str(), "level 1: 3 pours: 1>2 0>1 0>2\n");

  ASSERT_EQ(Run({"unpack", packed, back}), 0) << err_.str();
  // The text is compared with Write's form of the levels and not with kTwoLevels, whose spacing
  // and line breaks need not survive.
  EXPECT_EQ(Read(back), Water::LevelJson::Write(original));
}

TEST_F(LevelsCliTest, PackRefusesMalformedLevelsAndUsesTheSettingsKey) {
  const std::pair<std::string, std::string> cases[] = {
      {R"([{"lv":1,"bottles":[{"colorIndexs":[0,0,0]}]}])", "level 1: colour 0 has 3 units"},
      {R"([{"lv":1,"bottles":[{"colorIndexs":[0,0,1,1]},{"colorIndexs":[1,1,0,0]},{"colorIndexs":[]}]},
          {"lv":2,"bottles":[{"colorIndexs":[1,1,1,1]},{"colorIndexs":[]}]}])",
       "level 2: is already won at start"},
      {R"([{"lv":1,"bottles":[{"colorIndexs":[0,1,0,1]},{"colorIndexs":[1,0,1,0]}]}])", "level 1: has no legal first pour"},
  };
  for (const auto& [content, message] : cases) {
    const std::string bad = File("bad.json", content);
    // The list could be read, so the code is 1, yet its faults keep the output from being written.
    EXPECT_EQ(Run({"pack", bad, Path("out.txt")}), 1) << content;
    EXPECT_NE(err_.str().find(bad + ": " + message), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(Path("out.txt")));
  }

  const std::string settings = File("settings.json", R"({"levelKey":"abcdefgh"})");
  const std::string plain = File("plain.json", kTwoLevels);
  ASSERT_EQ(Run({"pack", plain, Path("other.txt"), "--settings", settings}), 0);
  std::vector<Water::Level> levels;
  std::string error;
  EXPECT_TRUE(Water::LevelFile::Unpack(Read(Path("other.txt")), "abcdefgh", levels, error)) << error;
  // Packed with the key from the settings, the file cannot be read with the default one; solve
  // needs the same --settings.
  EXPECT_EQ(Run({"solve", Path("other.txt")}), 2);
  EXPECT_EQ(Run({"solve", Path("other.txt"), "--settings", settings}), 0);
}

// Nine levels; breathers fall on 5 and 9, the fourth and eighth of the band that starts at 2.
constexpr const char* kCurve = R"({"seed": 3, "bands": [
  {"levels": [1, 1], "colors": [2, 3], "emptyBottles": 2, "pours": [3, 5]},
  {"levels": [2, 9], "colors": [4, 6], "emptyBottles": 2, "pours": [10, 19], "breatherEvery": 4}
]})";

TEST_F(LevelsCliTest, GenerateFollowsTheCurveAndValidateHoldsAListToIt) {
  const std::string curve = File("curve.json", kCurve);
  ASSERT_EQ(Run({"generate", "--curve", curve}), 0) << err_.str();
  const std::string list = File("gen.json", out_.str());
  ASSERT_EQ(Run({"validate", list, "--curve", curve, "--stats"}), 0) << out_.str();
  const std::string stats = Squeeze(out_.str());
  // One level of 3 colours, 5 bottles (3 and 2 empty) and 4 pours, the middle of 3 to 5.
  EXPECT_NE(stats.find("\nband 1 (levels 1-1) 1 3/3/3 5/5/5 4/4/4 "), std::string::npos) << stats;
  // Six and not eight, as the two breathers have a row of their own.
  EXPECT_NE(stats.find("\nband 2 (levels 2-9) 6 "), std::string::npos) << stats;
  EXPECT_NE(stats.find("\n its breathers 2 "), std::string::npos) << stats;  // levels 5 and 9

  // The same list against another curve: every level outside its band's ranges is a fault, and
  // levels past the curve's end too.
  const std::string other = File("other.json", R"({"bands": [
    {"levels": [1, 8], "colors": [6, 6], "emptyBottles": 2, "pours": [10, 19]}]})");
  EXPECT_EQ(Run({"validate", list, "--curve", other}), 1);
  EXPECT_NE(out_.str().find("level 1: 3 colours; band 1 (levels 1-8) asks for 6 to 6\n"
                            "level 1: 4 pours; band 1 (levels 1-8) asks for 10 to 19\n"),
            std::string::npos)
      << out_.str();
  EXPECT_NE(out_.str().find("level 9: past the curve's last level, 8\n"), std::string::npos) << out_.str();

  EXPECT_EQ(Run({"generate", "--curve", curve, "--count", "3"}), 0);
  std::vector<Water::Level> start, all;
  std::string error;
  ASSERT_TRUE(Water::LevelJson::Read(out_.str(), start, error));
  ASSERT_TRUE(Water::LevelJson::Read(Read(list), all, error));
  // A smaller count must not change the levels themselves: the three asked for are the first three
  // of the nine.
  EXPECT_EQ(start, std::vector<Water::Level>(all.begin(), all.begin() + 3));
}

TEST_F(LevelsCliTest, GenerateRefusesAMissingOrImpossibleCurveNamingTheBand) {
  EXPECT_EQ(Run({"generate", "--count", "6"}), 2);
  EXPECT_NE(err_.str().find("generate needs --curve FILE"), std::string::npos);
  EXPECT_EQ(Run({"generate", "--curve", Path("missing.json")}), 2);
  EXPECT_NE(err_.str().find("missing.json: not a readable curve file"), std::string::npos) << err_.str();
  const std::string wide = File("wide.json", R"({"bands": [
    {"levels": [1, 4], "colors": [4, 6], "emptyBottles": 2, "pours": [10, 19]},
    {"levels": [5, 9], "colors": [10, 12], "emptyBottles": 3, "pours": [30, 40]}]})");
  // Refused for its largest case, 12 colours and 3 empty bottles. The next curve has no such fault
  // and fails only when no level can be found for it.
  EXPECT_EQ(Run({"generate", "--curve", wide}), 2);
  EXPECT_NE(err_.str().find(wide + ": band 2 (levels 5-9): asks for 15 bottles"), std::string::npos) << err_.str();
  const std::string hard = File("hard.json", R"({"bands": [
    {"levels": [1, 4], "colors": [2, 2], "emptyBottles": 2, "pours": [20, 30]}]})");
  EXPECT_EQ(Run({"generate", "--curve", hard}), 2);
  EXPECT_NE(err_.str().find(hard + ": band 1 (levels 1-4): level 1: no new level of 2 colours"), std::string::npos)
      << err_.str();
  // The failed run must leave nothing on the output that could be taken for a list.
  EXPECT_TRUE(out_.str().empty());
}

TEST_F(LevelsCliTest, PlotDrawsEachLevelOrRefusesAFaultyList) {
  const std::string curve = File("curve.json", kCurve);
  ASSERT_EQ(Run({"generate", "--curve", curve}), 0) << err_.str();
  const std::string list = File("gen.json", out_.str());
  ASSERT_EQ(Run({"plot", list, Path("curve.svg"), "--curve", curve}), 0) << err_.str();
  EXPECT_EQ(out_.str(), Path("curve.svg") + ": 9 levels\n");
  const std::string svg = Read(Path("curve.svg"));
  EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  std::size_t dots = 0;
  for (auto at = svg.find("<circle"); at != std::string::npos; at = svg.find("<circle", at + 1)) ++dots;
  EXPECT_EQ(dots, 2 * 9 + 2u);  // pours and colours per level, and the legend's two

  const std::string faulty = File("faulty.json", kTwoLevels);
  // One unsolvable level stops the whole plot: the fault goes to err_ and no drawing is written.
  EXPECT_EQ(Run({"plot", faulty, Path("faulty.svg")}), 1);
  EXPECT_NE(err_.str().find(faulty + ": level 2: unsolvable"), std::string::npos) << err_.str();
  EXPECT_FALSE(fs::exists(Path("faulty.svg")));
}

}  // namespace

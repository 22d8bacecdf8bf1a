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
    dir_ = fs::temp_directory_path() /
           ("decant-levels-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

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

  int Run(std::vector<std::string> words) {
    out_.str("");
    err_.str("");
    return levels::LevelsCli::Run(words, out_, err_);
  }

  fs::path dir_;
  std::ostringstream out_, err_;
};

constexpr const char* kTwoLevels = R"([
{"lv":1,"bottles":[{"colorIndexs":[0,0,0,1]},{"colorIndexs":[1,1,1,0]},{"colorIndexs":[]}]},
{"lv":2,"bottles":[{"colorIndexs":[0,1,1,0]},{"colorIndexs":[0,1,1,0]},{"colorIndexs":[]}]}
])";

TEST_F(LevelsCliTest, SolvePrintsOneLinePerLevel) {
  const std::string file = File("two.json", kTwoLevels);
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
  EXPECT_EQ(Run({"validate", file}), 1);
  EXPECT_EQ(Run({"validate", file, "--stats", "--colors", "14"}), 0);
  EXPECT_EQ(out_.str(), "level 1: 2 colours, 3 bottles, 3 pours, effort 3\n" + file + ": 1 levels, 0 faults\n");
  EXPECT_EQ(Run({"validate", file, "--colors", "16"}), 2);
  EXPECT_EQ(Run({"validate", file, "--max-bottles", "17"}), 2);
}

TEST_F(LevelsCliTest, BadFilesExitTwoNamingTheFileAndLevel) {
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
  const std::string deep(90000, '[');
  const std::pair<std::string, std::string> cases[] = {
      {R"([{"lv":1,"bottles":[{"colorIndexs":[1e400]}]}])", "level 1: a number out of range"},
      {R"([{"lv":1,"bottles":[]},{"lv":1e400,"bottles":[]}])", "level 2: a number out of range"},
      {R"([{"lv":1,"bottles":[{"colorIndexs":[)" + deep + std::string(90000, ']') + "]}]}]", "level 1: nested deeper than"},
  };
  const std::string key = Water::LevelFile::kDefaultKey;
  for (const auto& [content, message] : cases) {
    for (const std::string& file :
         {File("bad.json", content), File("Bad.txt", Common::TextScrambler::ScrambleUtf8(content, key))}) {
      const std::vector<std::vector<std::string>> commands = {
          {"validate", file}, {"solve", file}, {"pack", file, Path("out")}, {"unpack", file, Path("out")}};
      for (const auto& words : commands) {
        EXPECT_EQ(Run(words), 2) << words[0] << " " << file;
        EXPECT_NE(err_.str().find(file + ": "), std::string::npos) << err_.str();
        EXPECT_NE(err_.str().find(message), std::string::npos) << err_.str();
        EXPECT_FALSE(fs::exists(Path("out")));
      }
    }
  }
}

// The game skips a byte order mark at the start of a level file; so does the tool, plain or packaged.
TEST_F(LevelsCliTest, AByteOrderMarkAtTheStartIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string key = Water::LevelFile::kDefaultKey;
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
  EXPECT_EQ(Run({"solve", Path("other.txt")}), 2);
  EXPECT_EQ(Run({"solve", Path("other.txt"), "--settings", settings}), 0);
}

TEST_F(LevelsCliTest, GenerateWritesAValidList) {
  EXPECT_EQ(Run({"generate"}), 2);
  ASSERT_EQ(Run({"generate", "--count", "6", "--seed", "9"}), 0) << err_.str();
  const std::string file = File("gen.json", out_.str());
  EXPECT_EQ(Run({"validate", file}), 0) << out_.str();
}

}  // namespace

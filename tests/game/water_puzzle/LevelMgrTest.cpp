/*
 * Checks how a level number becomes a board: GetLevel wraps numbers past the end of the packaged
 * list, or answers a default when that list is empty. These tests create an engine first, because
 * the levels come from its assets folder. The scramble of level text and the reader for plain JSON
 * lists are tested on their own, without an engine.
 */
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "game/mgr/GameSetup.h"
#include "game/water/LevelMgr.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

engine::EngineOptions Options() {
  engine::EngineOptions options;
  options.assets = std::filesystem::path(DECANT_SOURCE_DIR) / "assets";
  return options;
}

TEST(LevelMgr, ReadsThePackagedLevelsOnceAndWrapsPastTheEnd) {
  engine::Engine engine(Options());
  Game::Setup(engine);  // registers the level key
  Water::LevelMgr& levels = Water::LevelMgr::Instance();
  const auto n = static_cast<int>(levels.allLevelDatas.size());
  ASSERT_GT(n, 2);
  EXPECT_EQ(&Water::LevelMgr::Instance(), &levels);
  EXPECT_EQ(Water::LevelMgr::GetLevel(1), levels.allLevelDatas.front());
  EXPECT_EQ(Water::LevelMgr::GetLevel(n), levels.allLevelDatas.back());
  EXPECT_EQ(Water::LevelMgr::GetLevel(n + 1), levels.allLevelDatas.front());
  // With n = 5 this asks for level 13: two full rounds of 5 leave level 3, which is index 2. The
  // check that n is above 2 keeps that index in range.
  EXPECT_EQ(Water::LevelMgr::GetLevel(2 * n + 3), levels.allLevelDatas[2]);
}

TEST(LevelMgr, TheScrambleIsItsOwnInverse) {
  const std::u16string text = u"[{\"lv\":1}]";
  // Eight units against a text of ten, so the scramble has to go on past the end of the key.
  const std::u16string key = u"kvbaxreo";
  std::u16string once = Water::LevelMgr::TextEncrypt(text, key);
  EXPECT_NE(once, text);
  EXPECT_EQ(once.size(), text.size());
  EXPECT_EQ(Water::LevelMgr::TextEncrypt(once, key), text);
}

TEST(LevelMgr, AMissingLevelFileIsLoggedAndTheBoardGetsAVisibleDefault) {
  engine::EngineOptions options = Options();
  options.assets = std::filesystem::temp_directory_path() / "decant-no-assets";
  engine::Engine engine(std::move(options));
  engine::LogCapture log;
  const Water::Level& level = Water::LevelMgr::GetLevel(1);
  // The default is answered without being put into the list.
  EXPECT_TRUE(Water::LevelMgr::Instance().allLevelDatas.empty());
  EXPECT_FALSE(level.bottles.empty());
  EXPECT_TRUE(log.Contains("内部资源为空！", engine::LogLevel::Error));
}

TEST(LevelMgr, APlainLevelListNamesEveryFaultyLevel) {
  testsupport::TempDir dir;
  const auto file = dir.Path() / "levels.json";
  std::ofstream(file) << R"([{"lv": 1, "bottles": [{"colorIndexs": [0, 0, 1, 1]}, {"colorIndexs": [1, 1, 0, 0]}, {"colorIndexs": []}]},
                             {"lv": 2, "bottles": [{"colorIndexs": [0, 0, 0, 0, 0]}]},
                             {"lv": 3, "bottles": [{"colorIndexs": [9, 9, 9, 9]}]}])";
  std::vector<Water::Level> levels;
  std::vector<std::string> faults;
  // One bad level rejects the whole file: level 1 is not named as faulty, yet it is not handed out
  // either. Level 2 has five units in one bottle and level 3 uses colour 9.
  EXPECT_FALSE(Water::LevelMgr::ReadPlainFile(file, 8, levels, faults));
  EXPECT_TRUE(levels.empty());
  bool second = false, third = false, first = false;
  for (const std::string& f : faults) {
    first |= f.find("level 1:") != std::string::npos;
    second |= f.find("level 2:") != std::string::npos;
    third |= f.find("level 3:") != std::string::npos;
  }
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_TRUE(third);
}

}  // namespace

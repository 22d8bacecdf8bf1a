/*
 * Checks that a packed level list is its JSON text scrambled with a key and that unpacking with
 * the same key gives equal levels back. The key comes from the settings, with a built-in default,
 * and a wrong key or unscrambled text must be refused.
 */
#include "game/water/LevelFile.h"

#include "engine/core/Settings.h"
#include "game/water/LevelJson.h"
#include "packages/common/util/TextScrambler.h"

#include <gtest/gtest.h>

namespace {

using Water::Level;
using Water::LevelFile;

TEST(LevelFileTest, PackThenUnpackGivesTheLevelsBack) {
  const std::vector<Level> levels = {{1, {{{0, 1, 0, 1}}, {{1, 0, 1, 0}}, {{}}, {{}}}}, {2, {{{3, 3, 3, 3}}}}};
  const std::string key = LevelFile::kDefaultKey;
  ASSERT_EQ(key.size(), 8u);
  const std::string packed = LevelFile::Pack(levels, key);
  // A JSON key name that every bottle carries must not be readable in the packed text.
  EXPECT_EQ(packed.find("colorIndexs"), std::string::npos);
  EXPECT_EQ(packed, Common::TextScrambler::ScrambleUtf8(Water::LevelJson::Write(levels), key));

  std::vector<Level> read;
  std::string error;
  ASSERT_TRUE(LevelFile::Unpack(packed, key, read, error)) << error;
  EXPECT_EQ(read, levels);
}

// An editor may save the packaged file with a byte order mark in front.
TEST(LevelFileTest, APackedFileAfterAByteOrderMarkReads) {
  const std::vector<Level> levels = {{5, {{{0, 0, 1, 1}}, {{1, 1, 0, 0}}, {{}}}}};
  const std::string key = LevelFile::kDefaultKey;
  std::vector<Level> read;
  std::string error;
  ASSERT_TRUE(LevelFile::Unpack("\xEF\xBB\xBF" + LevelFile::Pack(levels, key), key, read, error)) << error;
  EXPECT_EQ(read, levels);
}

TEST(LevelFileTest, KeyComesFromSettingsWithTheBuiltInKeyAsDefault) {
  engine::Settings settings;
  // Registering supplies the default, so the key can be read before anything is set; a value set
  // later takes its place.
  LevelFile::RegisterKey(settings);
  EXPECT_EQ(LevelFile::Key(settings), "kvbaxreo");
  settings.Set("levelKey", "abcdefgh");
  EXPECT_EQ(LevelFile::Key(settings), "abcdefgh");
}

TEST(LevelFileTest, WrongKeyOrPlainTextIsNotALevelList) {
  const std::vector<Level> levels = {{1, {{{0, 0, 0, 0}}}}};
  std::vector<Level> read;
  std::string error;
  EXPECT_FALSE(LevelFile::Unpack(LevelFile::Pack(levels, "kvbaxreo"), "qqqqqqqq", read, error));
  EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
  // Plain JSON is refused too: Unpack does not fall back to reading its input unscrambled.
  EXPECT_FALSE(LevelFile::Unpack(Water::LevelJson::Write(levels), "kvbaxreo", read, error));
  // Neither failed call may leave levels in the output.
  EXPECT_TRUE(read.empty());
}

}  // namespace

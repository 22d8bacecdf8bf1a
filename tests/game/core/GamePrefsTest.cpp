#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/SaveStore.h"
#include "game/core/GamePrefs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class GamePrefsTest : public ::testing::Test {
 protected:
  engine::App app;
  // Needs app, so it has to stay declared after it.
  engine::SaveStore& store = engine::SaveStore::InstallInMemory(app);
};

TEST_F(GamePrefsTest, FreshInstallationStartsAtLevelOneWithNothing) {
  GamePrefs& prefs = GamePrefs::Instance();
  EXPECT_EQ(prefs.CurLevel(), 1);
  EXPECT_EQ(prefs.CurStep(), 0);
  EXPECT_EQ(prefs.Goods(), 0);
  EXPECT_EQ(prefs.Cash(), 0);
  EXPECT_EQ(prefs.Card(), 0);
  EXPECT_FALSE(prefs.IsFirstWin());
}

TEST_F(GamePrefsTest, EachValueLivesUnderWaterAndItsName) {
  GamePrefs& prefs = GamePrefs::Instance();
  prefs.SetCurLevel(12);
  prefs.SetCurStep(60);
  prefs.SetGoods(3.5f);
  prefs.SetCash(0.25f);
  prefs.SetCard(7);
  prefs.SetIsFirstWin(true);
  // Keys and kinds are the save format: changing one would leave existing saves unread. Level,
  // step and first win are integers, the amounts floats, even the whole number given for the card.
  EXPECT_EQ(store.GetInt("WaterCurLevel", 0), 12);
  EXPECT_EQ(store.GetInt("WaterCurStep", 0), 60);
  EXPECT_EQ(store.GetFloat("WaterGoods", 0), 3.5f);
  EXPECT_EQ(store.GetFloat("WaterCash", 0), 0.25f);
  EXPECT_EQ(store.GetFloat("WaterCard", 0), 7.f);
  EXPECT_EQ(store.GetInt("WaterIsFirstWin", 0), 1);
}

TEST_F(GamePrefsTest, WritesAreSeenAtOnce) {
  GamePrefs& prefs = GamePrefs::Instance();
  prefs.SetCash(1.5f);
  EXPECT_EQ(prefs.Cash(), 1.5f);
  prefs.SetCash(prefs.Cash() + 2.25f);
  EXPECT_EQ(prefs.Cash(), 3.75f);
  store.SetInt("WaterCurLevel", 7);  // written behind the store's back
  EXPECT_EQ(prefs.CurLevel(), 7);
}

// A damaged or hand-edited level is repaired in the store when it is read, once, with a line; a
// win at the last level stays there (at 2147483647 it would overflow to a negative level).
TEST_F(GamePrefsTest, AStoredLevelOutsideItsRangeIsRepairedAndNeverPassed) {
  GamePrefs& prefs = GamePrefs::Instance();
  struct Case {
    std::int32_t stored, read;
  };
  for (const Case& c : {Case{0, 1}, Case{-5, 1}, Case{std::numeric_limits<std::int32_t>::min(), 1},
                        Case{GamePrefs::kMaxLevel + 1, GamePrefs::kMaxLevel},
                        Case{std::numeric_limits<std::int32_t>::max(), GamePrefs::kMaxLevel}}) {
    store.SetInt("WaterCurLevel", c.stored);
    engine::LogCapture log;
    EXPECT_EQ(prefs.CurLevel(), c.read) << c.stored;
    EXPECT_EQ(store.GetInt("WaterCurLevel", 0), c.read) << c.stored;
    EXPECT_TRUE(log.Contains("the saved level " + std::to_string(c.stored) + " is outside 1 to 1000000",
                             engine::LogLevel::Error))
        << c.stored;
    EXPECT_EQ(prefs.CurLevel(), c.read);
    EXPECT_EQ(log.ErrorCount(), 1) << "repaired once";
  }
  prefs.SetCurLevel(prefs.CurLevel() + 1);  // a win at the last level
  EXPECT_EQ(prefs.CurLevel(), GamePrefs::kMaxLevel);
  prefs.SetCurLevel(-4);
  EXPECT_EQ(store.GetInt("WaterCurLevel", 0), 1);
}

TEST_F(GamePrefsTest, FirstWinIsTrueOnlyForAStoredOne) {
  // Other non-zero integers do not count as true.
  for (int stored : {2, -1, 0}) {
    store.SetInt("WaterIsFirstWin", stored);
    EXPECT_FALSE(GamePrefs::Instance().IsFirstWin()) << stored;
  }
  store.SetFloat("WaterIsFirstWin", 1.f);  // a float of another kind is not the integer 1
  EXPECT_FALSE(GamePrefs::Instance().IsFirstWin());
}

// A value written through GamePrefs is in the file the moment the setter returns: a child process
// writes it and kills itself with SIGKILL at once; this process then opens the same folder.
TEST(GamePrefsDurability, WriteSurvivesTheWriterBeingKilledRightAfter) {
  testsupport::TempDir dir;
  // The fork comes before either process creates an App. Memory is not shared afterwards, so the
  // values can reach the parent only through the folder.
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    engine::App app;
    std::string error;
    // _exit leaves without running the destructors and exit handlers inherited from the parent.
    if (!engine::SaveStore::InstallFile(app, dir.Path(), error)) _exit(1);
    GamePrefs::Instance().SetCurLevel(345);
    GamePrefs::Instance().SetCash(12.5f);
    // SIGKILL cannot be caught, so nothing gets a chance to flush or clean up.
    raise(SIGKILL);
    _exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child that could not open the store exits normally and fails here, before the values are
  // compared.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  engine::App app;
  std::string error;
  engine::SaveStore* store = engine::SaveStore::InstallFile(app, dir.Path(), error);
  ASSERT_TRUE(store) << error;
  ASSERT_TRUE(store->IsPersistent());
  EXPECT_EQ(GamePrefs::Instance().CurLevel(), 345);
  EXPECT_EQ(GamePrefs::Instance().Cash(), 12.5f);
}

}  // namespace

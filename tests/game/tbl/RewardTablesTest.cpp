/*
 * Checks how the reward and server tables turn records into values. The fixture points an engine
 * at a temporary asset folder; each case writes its small tables there before it first asks for a
 * table's Instance(), then compares lookups, rewards and stages with numbers worked out by hand.
 * The balances behind the stages come from GamePrefs, and server addresses can be replaced by app
 * settings. The last case reads the shipped tables instead and checks the shape of the real reward
 * curve.
 */
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "game/core/GamePrefs.h"
#include "game/mgr/AppFaceMgr.h"
#include "game/tbl/TBL_RewardCard.h"
#include "game/tbl/TBL_RewardCash.h"
#include "game/tbl/TBL_RewardType.h"
#include "game/tbl/TBL_Server.h"
#include "packages/common/util/CommonSettings.h"
#include "tests/support/TableAssets.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

class RewardTablesTest : public ::testing::Test {
 protected:
  // Must stay above the engine: MakeOptions reads the folder's path while the engine member is
  // being built.
  testsupport::TableAssets assets;
  engine::Engine engine{MakeOptions()};

  engine::EngineOptions MakeOptions() {
    engine::EngineOptions options{{}, assets.Root()};
    // A fixed seed makes the random draws the same on every run.
    options.app.seed = 7;
    return options;
  }
  void SetUp() override { AppFaceMgr::Instance().Init(); }

  // A cash record from `level` on with a base, a spread and a bonus range.
  static std::string Cash(const std::string& key, int level, double base, double random = 0.1, double min = 1,
                          double max = 1.5) {
    // The step fields are derived so that they never vary: the base is half the level base, the
    // spread is 0 and both bonus limits are 0.5. Doubled braces are fmt's way of writing a single
    // one.
    return fmt::format(R"({{"key": "{}", "level": {}, "level_cash_base": {}, "level_cash_random": {},
      "level_reward_plus_min": {}, "level_reward_plus_max": {}, "process_cash_base": {}, "process_cash_random": 0,
      "process_reward_plus_min": 0.5, "process_reward_plus_max": 0.5}})",
                       key, level, base, random, min, max, base / 2);
  }
};

TEST_F(RewardTablesTest, EachLevelTakesTheLastRecordThatStartsAtOrBelowIt) {
  assets.Table("TBL_RewardCash", "[" + Cash("a", 1, 10) + "," + Cash("b", 11, 20) + "," + Cash("c", 31, 30) + "]");
  const auto& cash = Table::TBL_RewardCash::Instance();
  // Each border is tried from both sides: level 10 still belongs to the record from 1, level 11 to
  // the one from 11, and 500 stays with the last.
  const std::vector<std::pair<int, std::string>> cases = {{1, "a"}, {10, "a"}, {11, "b"}, {30, "b"}, {31, "c"}, {500, "c"}};
  for (const auto& [level, key] : cases) EXPECT_EQ(cash.GetCashData(level).key, key) << level;
}

TEST_F(RewardTablesTest, ALevelBelowEveryRecordTakesTheLastRecord) {
  // Level 3 lies below both starts, 5 and 9, so no record fits and the last one, b, is used.
  assets.Table("TBL_RewardCash", "[" + Cash("a", 5, 10) + "," + Cash("b", 9, 20) + "]");
  EXPECT_EQ(Table::TBL_RewardCash::Instance().GetCashData(3).key, "b");
}

TEST_F(RewardTablesTest, TheRewardIsThreeTimesTheBaseSpreadByTheRandomPartAndTheBonusStaysInItsRange) {
  // With base 10 the reward centres on 3 x 10 = 30. The first record has no spread and gives
  // exactly 30; the second has 0.1, which gives 27 to 33.
  assets.Table("TBL_RewardCash", "[" + Cash("exact", 1, 10, 0) + "," + Cash("spread", 2, 10, 0.1, 0.6, 1.0) + "]");
  const auto& cash = Table::TBL_RewardCash::Instance();
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(cash.GetLevelReward(1), 30.f);
    const float spread = cash.GetLevelReward(2);
    // The small margin allows for float rounding at the ends of the range.
    EXPECT_GE(spread, 27.f - 1e-4f);
    EXPECT_LE(spread, 33.f + 1e-4f);
    const float bonus = cash.GetLevelRewardPlus(2);
    EXPECT_GE(bonus, 0.6f);
    EXPECT_LE(bonus, 1.0f);
    // The step base is 10 / 2 = 5, and three times that is 15.
    EXPECT_EQ(cash.GetStepReward(1), 15.f);
    EXPECT_EQ(cash.GetStepRewardPlus(1), 0.5f);
  }
}

TEST_F(RewardTablesTest, AnEmptyRewardTableStillPaysAndNeverCrashes) {
  engine::LogCapture log;
  // The file exists but cannot be read as a table. The lookup must still give a reward above zero,
  // and the error must name the table.
  assets.Raw("resources/Table/TBL_RewardCash.txt", "\x01 damaged");
  const float reward = Table::TBL_RewardCash::Instance().GetLevelReward(4);
  EXPECT_GT(reward, 0.f);
  EXPECT_TRUE(log.Contains("TBL_RewardCash", engine::LogLevel::Error));
}

TEST_F(RewardTablesTest, StagesAreTheBalanceOverTheLargestNeedClampedToOne) {
  // The largest need is taken per money type: 4000 among the type 2 records, which the cash stage
  // uses, and 50 for type 3, which the card stage uses. The price of 2500 plays no part.
  assets.Table("TBL_ExchangeCard", R"([
    {"id": 1, "moneyType": 2, "price": 1000, "need": 1000, "taskNeed": 1, "taskTimeLimit": 60},
    {"id": 2, "moneyType": 2, "price": 4000, "need": 4000, "taskNeed": 1, "taskTimeLimit": 60},
    {"id": 3, "moneyType": 3, "price": 2500, "need": 50, "taskNeed": 1, "taskTimeLimit": 60}])");
  assets.Table("TBL_RewardType", R"([{"key": "low", "stage": 0, "processWeights": [0, 1, 0]},
    {"key": "high", "stage": 0.5, "processWeights": [0, 1, 1]}])");
  assets.Table("TBL_RewardCard", R"([{"key": "low", "stage": 0, "process_reward_crad_min": 2, "process_reward_crad_max": 2},
    {"key": "high", "stage": 0.8, "process_reward_crad_min": 1, "process_reward_crad_max": 3}])");
  engine::LogCapture log;
  // 1000 / 4000 = 0.25, which is below the 0.5 where the high record starts, so low applies.
  GamePrefs::Instance().SetCash(1000);
  EXPECT_EQ(TBL_RewardType::Instance().GetStage(), 0.25f);
  EXPECT_TRUE(log.Contains("CashStage:1000 4000 0.25"));
  EXPECT_EQ(TBL_RewardType::Instance().GetTypeData().key, "low");
  // 9000 / 4000 would be 2.25; the stage is held at 1, which selects high.
  GamePrefs::Instance().SetCash(9000);
  EXPECT_EQ(TBL_RewardType::Instance().GetStage(), 1.f);
  EXPECT_EQ(TBL_RewardType::Instance().GetTypeData().key, "high");
  EXPECT_EQ(TBL_RewardType::Instance().GetRewardType(), RewardType::Cash);
  EXPECT_EQ(TBL_RewardType::Instance().RefreshRewardType(), RewardType::Cash);

  // 10 / 50 = 0.2 stays below 0.8, so the low record applies; its minimum and maximum are both 2,
  // and no draw can differ.
  GamePrefs::Instance().SetCard(10);
  EXPECT_EQ(TBL_RewardCard::Instance().GetStage(), 0.2f);
  EXPECT_TRUE(log.Contains("CardStage:10 50 0.2"));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(TBL_RewardCard::Instance().GetCardReward(), 2);
  // 45 / 50 = 0.9 passes 0.8 and selects the high record. Its range includes both ends, and 200
  // draws are plenty to see 1, 2 and 3.
  GamePrefs::Instance().SetCard(45);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(TBL_RewardCard::Instance().GetCardReward());
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(RewardTablesTest, ServerAddressesComeFromTheTableUnlessASettingNamesOne) {
  assets.Table("TBL_Server", R"([{"Key": 1, "Url": "http://a/ab/"}, {"Key": 2, "Url": "http://a/time"}, {"Key": 3, "Url": "https://a/p"}])");
  const TBL_Server& server = TBL_Server::Instance();
  EXPECT_EQ(server.Url(1), "http://a/ab/");
  EXPECT_EQ(server.Url(2), "http://a/time");
  // Set after the table was loaded and read, so Url has to consult the settings on each call and
  // not keep an earlier answer.
  engine.GetApp().GetSettings().Set("timeUrl", "http://127.0.0.1:9999/now");
  engine.GetApp().GetSettings().Set("linkUrl", "https://studio.example/privacy");
  EXPECT_EQ(server.Url(2), "http://127.0.0.1:9999/now") << "a setting given after loading counts too";
  EXPECT_EQ(server.Url(3), "https://studio.example/privacy");
  EXPECT_EQ(server.GetData(2)->Url, "http://a/time") << "the table keeps its own value";
  // No record has key 9, so the caller's fallback comes back.
  EXPECT_EQ(server.Url(9, "http://fallback/"), "http://fallback/");
}

// The shipped curve: the first rewards are worth noticing, later ones grow slowly, and the ad
// bonus always at least adds half.
TEST(ShippedRewards, EarlyWinsPayNoticeablyLaterOnesGrowSlowlyAndTheBonusIsReal) {
  // Built with default options, so the tables come from the shipped assets and not from a
  // temporary folder.
  engine::Engine engine;
  Common::RegisterCommonSettings(engine.GetApp().GetSettings());
  const auto& cash = Table::TBL_RewardCash::Instance();
  ASSERT_GE(cash.GetDic().Count(), 5u);
  // Carries the base from level to level: it may stay the same but must not fall.
  double previous = 0;
  for (int level = 1; level <= 2000; ++level) {
    const auto& d = cash.GetCashData(level);
    EXPECT_LE(d.level, level);
    EXPECT_GE(d.level_cash_base, previous) << level;
    EXPECT_GE(d.level_reward_plus_min, 0.5) << level;
    previous = d.level_cash_base;
  }
  // The first base is therefore 50, and the limit below allows at most 2.5 x 50 = 125 at level
  // 2000.
  EXPECT_EQ(cash.GetCashData(1).level_cash_base * 3, 150) << "the first table reward matches the fixed first win";
  EXPECT_LE(cash.GetCashData(2000).level_cash_base, 2.5 * cash.GetCashData(1).level_cash_base);
}

}  // namespace

#include "RewardFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameModelEvent.h"
#include "packages/common/widgets/UIText.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace puzzle_test {
namespace {

// One record for every level: a reward of exactly 3 x base and a fixed bonus ratio.
std::string CashTable(double base, double ratio) {
  // The doubled braces are literal JSON braces for fmt. Giving {1} to both the minimum and the
  // maximum, and 0 to the random part, leaves nothing to chance, so the tests can compare exact
  // amounts.
  return fmt::format(R"([{{"key": "1", "level": 1, "level_cash_base": {0}, "level_cash_random": 0,
    "level_reward_plus_min": {1}, "level_reward_plus_max": {1}, "process_cash_base": 1, "process_cash_random": 0,
    "process_reward_plus_min": 0, "process_reward_plus_max": 0}}])",
                     base, ratio);
}

// In frames at 60 a second: 122, two more than the delay, so that the decline button is already
// there to be tapped.
constexpr int kAfterTwoSeconds = 2 * 60 + 2;

class RewardPopupTest : public RewardFixture {
 protected:
  // The table has to be in place before its first use, hence before the board begins. Setting the
  // first-win marker skips the special base of 150, so the base shown is 10 x 3 = 30 and the
  // boosted amount 30 x 1.5 = 45.
  void SetUp() override {
    Table("TBL_RewardCash", CashTable(10, 0.5));  // 30, boosted 45
    GamePrefs::Instance().SetIsFirstWin(true);
    Begin({{1, 1, 1}, {1}});
  }
};

enum class Act { Claim, Decline, WatchAd };

struct Showing {
  Act act;
  bool needsAd;            // the claim asks for a rewarded ad (its badge shows)
  bool interstitialAfter;  // an interstitial is asked for after the claim
};

// The rotation over a sequence of showings, for a player who claims when the claim is free and
// declines when it needs an ad, then for one who watches the ads.
TEST_F(RewardPopupTest, TheClaimRotatesBetweenFreeAdAndInterstitialTurns) {
  // Two free claims lead to showings that need an ad. Declining two of those brings three free
  // showings, with an interstitial after the second of them; from showing 8 on the ad is needed
  // again, and watching it does not bring back a free turn.
  const std::vector<Showing> showings = {
      {Act::Claim, false, false},   {Act::Claim, false, false},   {Act::Decline, true, false},
      {Act::Decline, true, false},  {Act::Claim, false, false},   {Act::Claim, false, true},
      {Act::Claim, false, false},   {Act::WatchAd, true, false},  {Act::WatchAd, true, false},
      {Act::WatchAd, true, false},
  };
  for (std::size_t n = 0; n < showings.size(); ++n) {
    const Showing& s = showings[n];
    SCOPED_TRACE("showing " + std::to_string(n + 1));
    // Emptied for each showing, so the comparison below sees only what this one asked for.
    face.asked.clear();
    const float cash = GamePrefs::Instance().Cash();
    ShowWin();
    EXPECT_EQ(Win().IsAd(), s.needsAd);
    EXPECT_EQ(Shown(Win(), "Root/AdBt/Image") != nullptr, s.needsAd) << "the ad badge";
    if (s.act == Act::Decline) {
      // The decline button is not shown before its delay has passed, and TapNode fails on a node
      // that is not shown.
      engine_.Frames(kAfterTwoSeconds);
      TapNode(Win(), "Root/NoBt");
    } else {
      TapNode(Win(), "Root/AdBt");
    }
    AfterClose();
    // Stays empty for a free claim and for a decline: neither asks for an ad unless the
    // interstitial is due.
    std::vector<std::string> asked;
    if (s.act == Act::WatchAd) asked.push_back("Rewarded:Win");
    if (s.interstitialAfter) asked.push_back("Interstitial:WinNo");
    EXPECT_EQ(face.asked, asked);
    EXPECT_FALSE(Win().IsShow());
    EXPECT_FLOAT_EQ(GamePrefs::Instance().Cash(), cash + 45) << "every way out pays the boosted amount";
  }
}

TEST_F(RewardPopupTest, TheDeclineButtonFadesInTwoSecondsIntoAShowingThatNeedsAnAd) {
  // Two free claims use up the free turns, which makes the third showing one that needs an ad.
  for (int i = 0; i < 2; ++i) {
    ShowWin();
    TapNode(Win(), "Root/AdBt");
    AfterClose();
  }
  // Opened directly because ShowWin would run 20 frames of its own and shift the count. The checks
  // fall at frame 117 (hidden), 123 (three frames into the fade, still under half) and 143 (fully
  // opaque).
  Win().Open();
  ASSERT_TRUE(Win().IsAd());
  engine_.Frames(2 * 60 - 3);
  EXPECT_EQ(Shown(Win(), "Root/NoBt"), nullptr) << "hidden before two seconds";
  engine_.Frames(6);
  engine::Node* no = Shown(Win(), "Root/NoBt");
  ASSERT_NE(no, nullptr);
  const float early = no->GetComponent<engine::ui::CanvasGroup>()->alpha;
  EXPECT_LT(early, 0.5f) << "fading in";
  engine_.Frames(20);
  EXPECT_FLOAT_EQ(no->GetComponent<engine::ui::CanvasGroup>()->alpha, 1.f);
}

TEST_F(RewardPopupTest, ARefusedAdPaysNothingAndLeavesThePopupUpToTryAgainOrDecline) {
  for (int i = 0; i < 2; ++i) {
    ShowWin();
    TapNode(Win(), "Root/AdBt");
    AfterClose();
  }
  const float cash = GamePrefs::Instance().Cash();
  // The facade still records the request but answers false, as when an ad is closed early or
  // fails.
  face.grant = false;
  ShowWin();
  TapNode(Win(), "Root/AdBt");
  AfterClose();
  EXPECT_TRUE(Win().IsShow());
  EXPECT_FLOAT_EQ(GamePrefs::Instance().Cash(), cash);
  engine_.Frames(kAfterTwoSeconds);
  // Declining pays the same 45 that the refused ad withheld, and counts as a decline rather than a
  // claim.
  TapNode(Win(), "Root/NoBt");
  AfterClose();
  EXPECT_FALSE(Win().IsShow());
  EXPECT_FLOAT_EQ(GamePrefs::Instance().Cash(), cash + 45);
  EXPECT_EQ(Win().NoClick(), 1);
}

// What plays now, by clip name.
std::vector<std::string> Playing() {
  std::vector<std::string> names;
  for (const auto& p : engine::audio::AudioSystem::Find()->NowPlaying()) names.push_back(p.clip);
  return names;
}
bool IsPlaying(const std::string& clip) {
  const auto names = Playing();
  return std::find(names.begin(), names.end(), clip) != names.end();
}

// The win popup comes up with the won level's flourish, the bonus popup without; their buttons
// click as every button does (they played the pour).
TEST_F(RewardPopupTest, TheWinComesUpWithItsFlourishAndTheButtonsClick) {
  ShowWin();
  EXPECT_TRUE(IsPlaying("Win"));
  TapNode(Win(), "Root/AdBt");
  EXPECT_TRUE(IsPlaying("Click"));
  EXPECT_FALSE(IsPlaying("Pour_1"));
  AfterClose();
  engine_.Frames(200);  // the flourish plays out
  ShowStep();
  EXPECT_FALSE(IsPlaying("Win")) << "a bonus is no won level";
  TapNode(Step(), "Root/AdBt");
  EXPECT_TRUE(IsPlaying("Click"));
  EXPECT_FALSE(IsPlaying("Pour_1"));
}

TEST_F(RewardPopupTest, TapsWhileThePopupScalesOutPayOnce) {
  ShowWin();
  TapNode(Win(), "Root/AdBt");
  // The first tap took two frames, so the popup is still shrinking and its button can still be
  // found and hit. A second payment would make the balance 90.
  TapNode(Win(), "Root/AdBt");
  AfterClose();
  EXPECT_FLOAT_EQ(GamePrefs::Instance().Cash(), 45);
  EXPECT_EQ(Win().Click(), 1);
}

// Closing the win popup starts the next level; closing the step popup leaves the board be.
TEST_F(RewardPopupTest, ClosingTheWinStartsTheNextLevelAndClosingTheStepKeepsTheBoard) {
  // The single unit of bottle 1 joins the three of its colour in bottle 0, which completes the
  // only colour and wins the board.
  Pour(1, 0);
  Settle();
  ASSERT_TRUE(Win().IsShow()) << "a win opens the popup";
  // The level has already moved on while the popup is up; the claim only brings in the new scene.
  EXPECT_EQ(GamePrefs::Instance().CurLevel(), 2);
  Water::GameControl* won = Board();
  // Taken before the claim, so exactly one further activation proves that the close loaded the
  // scene once.
  const int loads = engine_.Scenes().ActivationCount();
  heard.codes.clear();
  TapNode(Win(), "Root/AdBt");
  AfterClose();
  EXPECT_EQ(engine_.Scenes().ActivationCount(), loads + 1);
  EXPECT_NE(Board(), won);
  // The popup's balances, then the new board's HUD (balances, cash task, step reward type).
  EXPECT_EQ(heard.codes, (std::vector<int>{static_cast<int>(GameModelEvent::GoodsValue), 0, 1, 2}));

  Water::GameControl* board = Board();
  heard.codes.clear();
  // The step popup goes over the new board. Its close pays and notifies but must not activate a
  // scene, so both the count and the board pointer stay as they were.
  ShowStep();
  TapNode(Step(), "Root/AdBt");
  AfterClose();
  EXPECT_EQ(engine_.Scenes().ActivationCount(), loads + 1);
  EXPECT_EQ(Board(), board);
  EXPECT_EQ(heard.codes, (std::vector<int>{static_cast<int>(GameModelEvent::RefreshStepRewardType),
                                           static_cast<int>(GameModelEvent::GoodsValue)}));
  // 45 from the win and 45 from the step, as both popups share one table and one balance.
  EXPECT_FLOAT_EQ(GamePrefs::Instance().Cash(), 90);
  EXPECT_EQ(Step().Click(), 1) << "the step popup counts for itself";
  EXPECT_EQ(Win().Click(), 1);
}

// The first reward screen of an installation, win or step, shows a base of 150.
class FirstRewardTest : public RewardFixture {
 protected:
  // Unlike the other fixtures' setup, this one leaves the first-win marker at its default of
  // false, which is what selects the base of 150.
  void SetUp() override {
    Table("TBL_RewardCash", CashTable(10, 0.5));
    Begin({{1, 1, 1}, {1}});
  }
};

TEST_F(FirstRewardTest, TheFirstWinPays150WithItsBonusAndTheSecondTheTable) {
  ShowWin();
  EXPECT_FLOAT_EQ(Win().Reward(), 150);
  // The bonus ratio applies to the special base too: 150 x 1.5 = 225.
  EXPECT_FLOAT_EQ(Win().RewardAd(), 225);
  TapNode(Win(), "Root/AdBt");
  AfterClose();
  EXPECT_FLOAT_EQ(GamePrefs::Instance().Cash(), 225);
  // Closing the win popup sets the marker, so the next showing falls back to the table's 30 and
  // 45.
  EXPECT_TRUE(GamePrefs::Instance().IsFirstWin());
  ShowWin();
  EXPECT_FLOAT_EQ(Win().Reward(), 30);
  EXPECT_FLOAT_EQ(Win().RewardAd(), 45);
}

TEST_F(FirstRewardTest, AStepRewardBeforeTheFirstWinAlsoUses150AndLeavesTheMarker) {
  ShowStep();
  EXPECT_FLOAT_EQ(Step().Reward(), 150);
  TapNode(Step(), "Root/AdBt");
  AfterClose();
  EXPECT_FLOAT_EQ(GamePrefs::Instance().Cash(), 225);
  // A step claim pays the special amount without setting the marker, so a second step popup shows
  // 150 again.
  EXPECT_FALSE(GamePrefs::Instance().IsFirstWin());
  ShowStep();
  EXPECT_FLOAT_EQ(Step().Reward(), 150) << "until a win popup has closed";
}

// One damaged input, in the table or in the saved balance, with the amounts expected on screen and
// in the balance after a claim.
struct Damaged {
  const char* name;
  double base, ratio;
  float cash;         // the saved balance before
  float shown;        // the base shown
  float paid;         // the balance after the claim
  std::string label;  // the base's text
  bool logged;        // an error names the fault
};

class DamagedRewardTest : public RewardFixture, public ::testing::WithParamInterface<Damaged> {
 protected:
  void SetUp() override {
    const Damaged& d = GetParam();
    Table("TBL_RewardCash", CashTable(d.base, d.ratio));
    GamePrefs::Instance().SetIsFirstWin(true);
    // Stored before the board begins, so the game meets the damaged balance as it would one loaded
    // from a save.
    GamePrefs::Instance().SetCash(d.cash);
    Begin({{1, 1, 1}, {1}});
  }
};

// Damaged tables and saves show and pay sane amounts, with the fault logged.
TEST_P(DamagedRewardTest, ShowsAndPaysASaneAmount) {
  const Damaged& d = GetParam();
  // Starts after the setup, so only errors from opening the popup and claiming are counted.
  engine::LogCapture log;
  ShowWin();
  EXPECT_FLOAT_EQ(Win().Reward(), d.shown);
  EXPECT_EQ(engine_.Scenes().ActiveSceneName(), "Game");
  engine::Node* text = Shown(Win(), "Root/Icon/RewardText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetComponent<UIText>()->GetText(), d.label);
  TapNode(Win(), "Root/AdBt");
  AfterClose();
  EXPECT_FLOAT_EQ(GamePrefs::Instance().Cash(), d.paid);
  EXPECT_EQ(log.Contains("", engine::LogLevel::Error), d.logged);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The label is the amount divided by 100: 30 gives $0.3. A negative base counts as 0 and a huge
// one as 1e6, which also limits the boosted sum. A ratio of -3 acts as 0 and one of 1e9 as 100,
// hence 30 x 101. A balance that is not a number restarts from 0. At 1e8 a float moves in steps of
// 8, so 45 more would land six steps away, outside the four that EXPECT_FLOAT_EQ allows.
INSTANTIATE_TEST_SUITE_P(
    Tables, DamagedRewardTest,
    ::testing::Values(Damaged{"NegativeBase", -10, 0.5, 0, 0, 0, "$0", true},
                      Damaged{"HugeBase", 1e300, 0.5, 0, 1e6f, 1e6f, "$10000", true},
                      Damaged{"NegativeRatio", 10, -3, 0, 30, 30, "$0.3", true},
                      Damaged{"HugeRatio", 10, 1e9, 0, 30, 30 * 101, "$0.3", true},
                      Damaged{"BalanceNotANumber", 10, 0.5, kNaN, 30, 45, "$0.3", true},
                      Damaged{"BalanceAtTheCeiling", 10, 0.5, 1e8f, 30, 1e8f, "$0.3", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace puzzle_test

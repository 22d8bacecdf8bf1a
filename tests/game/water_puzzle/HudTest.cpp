// The HUD over the board: the undo button's free count, badge and lock, the restart
// interstitial, the step meter and the balances, driven through its buttons and keys.
#include "PuzzleFixture.h"

#include "engine/core/LogCapture.h"
#include "engine/ui/Image.h"
#include "game/core/AdRecord.h"
#include "game/core/GameModel.h"
#include "game/core/GamePrefs.h"
#include "game/mgr/GameMgr.h"
#include "game/ui/UIFly.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIStep.h"
#include "packages/common/language/TBL_Language.h"
#include "packages/common/widgets/UIText.h"
#include "packages/resframe/UIMgr.h"

#include "tests/support/GameHost.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

using GameUI::UIGame;
using MarlResFrame::UI::UIMgr;

class HudTest : public puzzle_test::PuzzleFixture {
 protected:
  // Plugs the game into the facades, as the loading scene does; the host has a rewarded ad ready.
  void SetUp() override {
    GameMgr::Init(false);
    testsupport::GameHost().Answer("IsReadyRewardedAd", true);
  }

  // Looked up on every call instead of being kept, so no test holds a reference to the HUD across
  // a new board.
  UIGame& Hud() { return UIMgr::GetUI<UIGame>(); }
  // A path that finds no node counts as not shown, just like an inactive one. An expectation that
  // something is hidden therefore says something only if the path is right.
  bool Shown(const char* path) {
    engine::Node* node = Hud().ViewNode()->Find(path);
    return node && node->ActiveInHierarchy();
  }
  // The path must lead to a node with a UIText, as neither lookup is checked for null.
  std::string Text(const char* path) { return Hud().ViewNode()->Find(path)->GetComponent<UIText>()->GetText(); }
  // The key is only queued, so one frame runs to let the game react before the caller looks at the
  // result.
  void Key(engine::Key key) {
    engine_.GetInput().QueueKeyDown(key);
    engine_.Frame();
  }
  // Counts exact matches over the whole ad record. The result is a running total, so a test that
  // presses repeatedly compares it with the sum so far.
  int Requests(const std::string& request) {
    int n = 0;
    for (const auto& entry : AdRecord::Instance().Entries()) n += entry.request == request;
    return n;
  }
};

// Pouring 0 into 2 moves the single top unit of colour 1, and the undo brings it back, so every
// round starts from the same board with an empty history.
TEST_F(HudTest, FiveFreeUndosABoardThenEachUndoAsksForARewardedAd) {
  StartBoard({{0, 0, 1}, {1}, {}});
  EXPECT_TRUE(Shown("Root/Bottom/WithdrawBt/Lock")) << "nothing to undo yet";
  for (int press = 1; press <= 6; ++press) {
    Pour(0, 2);
    Settle();
    ASSERT_EQ(Board()->withdrawDatas.size(), 1u) << "press " << press;
    EXPECT_FALSE(Shown("Root/Bottom/WithdrawBt/Lock")) << "press " << press;
    Key(engine::Key::U);
    // Press 1 leaves 4 and press 5 leaves 0. Press 6 would give -1, so the value stops at 0.
    const int left = std::max(5 - press, 0);
    EXPECT_EQ(Hud().WithdrawCount(), left) << "press " << press;
    EXPECT_EQ(Shown("Root/Bottom/WithdrawBt/Count"), left > 0) << "press " << press;
    EXPECT_EQ(Shown("Root/Bottom/WithdrawBt/Ad"), left == 0) << "press " << press;
    if (left > 0) {
      EXPECT_EQ(Text("Root/Bottom/WithdrawBt/Count"), std::to_string(left));
    }
    // The ad badge already shows after press 5, but that press was still free; only press 6 sends
    // a request.
    EXPECT_EQ(Requests("Rewarded:Withdraw"), press == 6 ? 1 : 0) << "press " << press;
    if (press == 6) {
      EXPECT_EQ(UnitsOf(0), (std::vector<int>{0, 0})) << "nothing is undone before the host pays";
      // Plays the host's answer. It names the same placement as the request, and the undo held
      // back until now runs on it.
      testsupport::SendToGame("RewardAdSuccess", "Withdraw");
      engine_.Frame();
    }
    EXPECT_EQ(UnitsOf(0), (std::vector<int>{0, 0, 1})) << "the granted ad undoes too, press " << press;
  }
  // A new board gives five free undos again.
  StartBoard({{0, 0, 1}, {1}, {}});
  EXPECT_EQ(Hud().WithdrawCount(), 5);
  EXPECT_TRUE(Shown("Root/Bottom/WithdrawBt/Count"));
}

TEST_F(HudTest, TheUndoButtonIsLockedWhilePouringAndDoesNothing) {
  StartBoard({{0, 0, 1}, {1}, {}});
  // A finished pour first puts an entry in the history, so the lock seen below comes from the
  // running pour and not from having nothing to undo.
  Pour(0, 2);
  Settle();
  Pour(2, 1);
  engine_.Frames(20);
  ASSERT_FALSE(Board()->PD_IsIdle());
  EXPECT_TRUE(Shown("Root/Bottom/WithdrawBt/Lock"));
  Key(engine::Key::U);
  EXPECT_EQ(Hud().WithdrawCount(), 5) << "a busy board takes no undo";
  Settle();
  EXPECT_FALSE(Shown("Root/Bottom/WithdrawBt/Lock"));
}

TEST_F(HudTest, EverySecondRestartPressAsksForAnInterstitialAndTheCountCarriesOver) {
  struct Press {
    int interstitials;
    int restartCount;
  };
  // Both columns are read after each press. The requests add up over the test, while the restart
  // count alternates between 1 and 0.
  const Press presses[] = {{0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
  StartBoard({{0, 0, 1}, {1}, {}});
  for (std::size_t i = 0; i < std::size(presses); ++i) {
    Key(engine::Key::R);
    // Gives the restart time to bring up its board before the board and the HUD are read.
    engine_.Frames(2);
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Requests("Interstitial:Restart"), presses[i].interstitials) << "press " << i + 1;
    EXPECT_EQ(Hud().RestartCount(), presses[i].restartCount) << "press " << i + 1;
  }
}

TEST_F(HudTest, TheStepMeterFillsThirtyAStepAndCarriesTheRestOver) {
  StartBoard({{0, 0, 1}, {1}, {}});
  GamePrefs& prefs = GamePrefs::Instance();
  prefs.SetCurStep(0);
  // The meter wraps at 100 and keeps the remainder: 90 + 30 = 120 leaves 20, 80 + 30 leaves 10,
  // and 70 + 30 = 100 leaves exactly 0.
  const int meter[] = {30, 60, 90, 20, 50, 80, 10, 40, 70, 0};
  for (int expected : meter) {
    Hud().AddStep();
    EXPECT_EQ(prefs.CurStep(), expected);
  }
  // The saved step is checked right after each call, but the drawn fill is read only after these
  // frames.
  engine_.Frames(30);
  auto* fill = Hud().ViewNode()->Find("Root/Step/Step/StepFill")->GetComponent<engine::ui::Image>();
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.f);
}

TEST_F(HudTest, AFinishedBottleAtNinetyFillsTheMeterAndLeavesTwenty) {
  // Set before the board starts, because the HUD takes its first fill from the saved step.
  GamePrefs::Instance().SetCurStep(90);
  StartBoard({{0, 0, 0, 1}, {1, 1, 1}});
  auto* fill = Hud().ViewNode()->Find("Root/Step/Step/StepFill")->GetComponent<engine::ui::Image>();
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.9f) << "set at once when shown";
  // The top unit of colour 1 joins three of its kind and completes bottle 1, which pays 30: 90 +
  // 30 = 120, so 20 remains.
  Pour(0, 1);
  Settle();
  EXPECT_EQ(GamePrefs::Instance().CurStep(), 20);
  EXPECT_NEAR(fill->fillAmount, 0.2f, 1e-4f);
  EXPECT_TRUE(UIMgr::GetUI<UIStep>().IsShow()) << "the full meter opens the step reward";
}

// Bottles that start empty or complete, or are added empty, were finished by nobody: pouring and
// restarting pays no step, while a bottle the player finishes still pays its own.
TEST_F(HudTest, OnlyNewlyFinishedBottlesAdvanceTheStepMeter) {
  GamePrefs& prefs = GamePrefs::Instance();
  prefs.SetCurStep(0);
  const std::vector<std::vector<int>> twoEmpty{{0, 1}, {1, 0}, {}, {}};
  // The step is not reset between rounds, so a payment made by any restart or pour would show in
  // that round's check.
  for (int round = 0; round < 4; ++round) {
    StartBoard(twoEmpty);
    Pour(0, 2);
    Settle();
    EXPECT_EQ(prefs.CurStep(), 0) << "pour and restart, round " << round;
  }
  StartBoard({{2, 2, 2, 2}, {0, 1}, {1}, {}});
  Board()->AddBottle();
  Pour(1, 3);
  Settle();
  EXPECT_EQ(prefs.CurStep(), 0) << "neither the complete bottle nor the added empty one pays";
  // Bottle 1's top unit is the fourth of colour 0 in bottle 0. This is the control case: a real
  // finish must still pay.
  StartBoard({{0, 0, 0}, {1, 0}, {}});
  Pour(1, 0);
  Settle();
  EXPECT_EQ(prefs.CurStep(), 30) << "the bottle just finished pays one step";
}

// The level label speaks the player's language, the number where the language puts it, and
// follows a change of language at once.
TEST_F(HudTest, TheLevelLabelIsInThePlayersLanguage) {
  struct Case {
    int language;
    std::string text;
  };
  const Case cases[] = {{2, "第37关"},        {3, "レベル 37"},     {5, "Niveau 37"},   {9, "Уровень 37"},
                        {11, "第37關"},       {12, "المستوى 37"}, {13, "مرحله 37"}, {1, "Level 37"}};
  GamePrefs::Instance().SetCurLevel(37);
  StartBoard({{0, 0, 1}, {1}, {}});
  for (const Case& c : cases) {
    // No frame runs between the change and the check, so the label must be updated within this
    // call.
    Common::Table::TBL_Language::Instance().ChangeLanguage(c.language);
    EXPECT_EQ(Text("Root/LevelText"), c.text) << "language " << c.language;
  }
}

TEST_F(HudTest, DamagedSavedNumbersAreShownSanelyAndLogged) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float cash;
    int level, step;
    std::string cashText, levelText;
    float fill;
    bool logged;
  };
  // The first row is the healthy control and must log nothing; each later row damages one value.
  // Cash is shown in hundredths, so 12.5 becomes $0.13. Huge finite cash and a huge level stop at
  // 1000000, while infinite, NaN or negative cash shows as $0.
  const Case cases[] = {
      {12.5f, 3, 40, "$0.13", "Level 3", 0.4f, false},
      {kNaN, 1, 0, "$0", "Level 1", 0, true},
      {-kInf, 1, 0, "$0", "Level 1", 0, true},
      {kInf, 1, 0, "$0", "Level 1", 0, true},
      {-250, 1, 0, "$0", "Level 1", 0, true},
      {1e30f, 1, 0, "$1000000", "Level 1", 0, true},
      {0, -7, 0, "$0", "Level 1", 0, true},
      {0, 2147483647, 0, "$0", "Level 1000000", 0, true},
      {0, 1, -30, "$0", "Level 1", 0, true},
      {0, 1, 2147483647, "$0", "Level 1", 0, true},
  };
  for (const Case& c : cases) {
    GamePrefs& prefs = GamePrefs::Instance();
    prefs.SetCash(c.cash);
    prefs.SetCurStep(c.step);
    // Written straight to the store, bypassing GamePrefs.
    engine::App::Current().Service<engine::SaveStore>().SetInt("WaterCurLevel", c.level);  // as a damaged save holds it
    // Opened after the values are written and before the board starts, so only errors logged from
    // the loading onwards count for this case.
    engine::LogCapture log(engine::LogLevel::Error);
    StartBoard({{0, 0, 1}, {1}, {}});
    EXPECT_EQ(Text("Root/Top/Cash/UIText"), c.cashText) << c.cash;
    EXPECT_EQ(Text("Root/LevelText"), c.levelText) << c.level;
    auto* fill = Hud().ViewNode()->Find("Root/Step/Step/StepFill")->GetComponent<engine::ui::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount, c.fill) << c.step;
    EXPECT_EQ(log.ErrorCount() > 0, c.logged) << c.cash << " " << c.level << " " << c.step;
    Hud().AddStep();
    // The healthy row goes from 40 to 70; every damaged or zero step counts as 0 and goes to 30.
    EXPECT_EQ(prefs.CurStep(), c.step == 40 ? 70 : 30) << "the meter goes on from a sane value, from " << c.step;
  }
}

TEST_F(HudTest, TheBalancesFollowTheModelAndTheCashIconIsWhereRewardsLand) {
  StartBoard({{0, 0, 1}, {1}, {}});
  GamePrefs::Instance().SetCash(300);
  // Changing the saved cash alone does not touch the label; it waits for the model's announcement.
  // The goods event below refreshes the cash text as well, and 300 reads as $3.
  EXPECT_EQ(Text("Root/Top/Cash/UIText"), "$0");
  GameModel::Instance().DataUpdate(static_cast<std::int32_t>(GameModelEvent::GoodsValue));
  EXPECT_EQ(Text("Root/Top/Cash/UIText"), "$3");
  EXPECT_FALSE(Shown("Root/Top/Goods"));
  EXPECT_TRUE(Shown("Root/Top/Cash"));
  // A canvas point on the icon itself, in the upper left of the screen, where the flying coins land.
  engine::Vec3 cash = Hud().GetCashIconPos();
  EXPECT_EQ(cash, GameUI::UIFly::PosOf(*Hud().ViewNode()->Find("Root/Top/Cash/Icon")));
  const engine::Vec2 canvas = MarlResFrame::UI::UIMgr::Instance().GetUiSizeDelta();
  // Canvas points have y growing upwards, so the upper left means the first third of the width and
  // above 85% of the height.
  EXPECT_LT(cash.x, canvas.x / 3);
  EXPECT_GT(cash.y, canvas.y * 0.85f);
}

}  // namespace

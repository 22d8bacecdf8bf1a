// The hint and the dead-end notice on the game scene: the hint names a first pour of a shortest
// solution and goes with the next pour or after five seconds; the notice shows exactly on boards
// that cannot be won, suggests the extra bottle when it would help, pulses the HUD's buttons and
// ends with the board's next change.
#include "../water_puzzle/PuzzleFixture.h"

#include "game/assist/BoardSearch.h"
#include "game/assist/DeadEndWatch.h"
#include "game/assist/HintControl.h"
#include "game/core/AdRecord.h"
#include "game/mgr/GameMgr.h"
#include "game/solver/Solver.h"
#include "game/ui/HintButton.h"
#include "game/ui/UIGame.h"
#include "game/ui/UINotice.h"
#include "game/water/PourRules.h"
#include "packages/common/language/LanguageMgr.h"
#include "packages/common/widgets/UIText.h"
#include "packages/resframe/UIMgr.h"
#include "tests/support/GameHost.h"

#include <chrono>
#include <optional>

namespace {

using Bottles = std::vector<std::vector<int>>;
using MarlResFrame::UI::UIMgr;
using Water::PourRules;
using namespace std::chrono_literals;

class AssistTest : public puzzle_test::PuzzleFixture {
 protected:
  // Plugs the game into the facades, as the loading scene does; the host has a rewarded ad ready.
  void SetUp() override {
    GameMgr::Init(false);
    testsupport::GameHost().Answer("IsReadyRewardedAd", true);
  }

  // Until the worker has answered and the board's helpers have taken the answer.
  void AwaitSearch() {
    engine_.Frames(1);
    if (Water::BoardSearch* search = Water::BoardSearch::Peek()) {
      ASSERT_TRUE(search->WaitIdle(20s));
    }
    engine_.Frames(2);
  }
  void Begin(const Bottles& bottles) {
    StartBoard(bottles);
    AwaitSearch();
  }
  void PourAndSettle(int from, int to) {
    Pour(from, to);
    Settle();
    AwaitSearch();
  }
  Water::DeadEndWatch& Watch() { return *Water::DeadEndWatch::Instance(); }
  Water::HintControl& Hint() { return *Water::HintControl::Instance(); }
  void PressHint() { UIMgr::GetUI<GameUI::UIGame>().ViewNode()->Find("Root/Bottom/HintBt")->GetComponent<GameUI::HintButton>()->Press(); }
  // The button, then the host's word that the ad has paid.
  void PressHintAndWatch() {
    PressHint();
    testsupport::SendToGame("RewardAdSuccess", "Hint");
    engine_.Frame();
  }
  // The toast's text while it shows, else empty.
  std::string Notice() {
    auto& notice = UIMgr::GetUI<GameUI::UINotice>();
    if (!notice.IsShow()) return {};
    return notice.ViewNode()->Find("Root/BackGround/ContentText")->GetComponent<UIText>()->GetText();
  }
  std::string Text(const char* key) { return Common::LanguageMgr::Instance().GetLanguage(key); }
  // How much the button's icon has grown.
  float ScaleOf(const char* button) {
    return UIMgr::GetUI<GameUI::UIGame>().ViewNode()->Find(std::string("Root/Bottom/") + button + "/Icon")->LocalScale().x;
  }
  // The largest scale a button reaches over the next second.
  float PulseOf(const char* button) {
    float most = 0;
    for (int i = 0; i < 60; ++i) {
      engine_.Frame();
      most = std::max(most, ScaleOf(button));
    }
    return most;
  }
  // The last pour from `board` other than `hinted` that still lets the board be won.
  static Water::Pour Wander(const Bottles& board, Water::Pour hinted) {
    std::optional<Water::Pour> found;
    for (int s = 0; s < static_cast<int>(board.size()); ++s)
      for (int t = 0; t < static_cast<int>(board.size()); ++t) {
        Bottles after = board;
        if (s == t || Water::Pour{s, t} == hinted ||
            PourRules::Pour(after[static_cast<std::size_t>(s)], after[static_cast<std::size_t>(t)]) == 0)
          continue;
        if (Water::Solver::Solve(after).outcome == Water::Solution::Outcome::Solved) found = Water::Pour{s, t};
      }
    EXPECT_TRUE(found) << "no other pour keeps the board winnable";
    return found.value_or(hinted);
  }
  int HintAds() {
    int n = 0;
    for (const auto& entry : AdRecord::Instance().Entries()) n += entry.request == "Rewarded:Hint";
    return n;
  }
};

TEST_F(AssistTest, TheNoticeShowsExactlyOnBoardsThatCannotBeWon) {
  struct Case {
    const char* name;
    Bottles start;
    int from, to;
    bool dead;
    bool suggestsBottle;
  };
  const Case cases[] = {
      {"winnable", {{0, 0, 0, 1}, {1, 1, 1, 0}, {}}, 0, 2, false, false},
      {"no legal pour", {{0, 2}, {3, 2, 2, 4}, {4, 3, 0, 1}, {3, 1, 1, 4}, {3, 2}, {0, 0, 1, 4}}, 4, 0, true, false},
      {"legal pours but no win", {{1}, {1, 2, 4, 3}, {2, 0, 0, 1}, {2, 4, 4, 3}, {3, 0, 0, 3}, {2, 4, 1}}, 2, 0, true, false},
      {"an extra bottle would win", {{0, 3, 1, 3}, {0, 0, 2}, {2, 3, 1, 1}, {3, 1, 0, 2}, {2}}, 3, 1, true, true},
      {"no legal pour, but an extra bottle would win", {{2, 1, 1, 0}, {2}, {1, 2, 2, 0}, {0, 1, 0}}, 0, 3, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin(c.start);
    EXPECT_FALSE(Watch().Active()) << "the level's first board is taken as it comes";
    PourAndSettle(c.from, c.to);
    Bottles after = Board()->BoardUnits();
    ASSERT_EQ(PourRules::HasPour(after), std::string(c.name).find("no legal pour") == std::string::npos);
    EXPECT_EQ(Watch().Active(), c.dead);
    EXPECT_EQ(Watch().SuggestsBottle(), c.suggestsBottle);
    EXPECT_EQ(Water::Solver::Solve(after).outcome == Water::Solution::Outcome::Unsolvable, c.dead);
    if (c.dead) {
      EXPECT_EQ(Notice(), Text(c.suggestsBottle ? Water::DeadEndWatch::kDeadBottleKey : Water::DeadEndWatch::kDeadKey));
      EXPECT_GT(PulseOf("WithdrawBt"), 1.05f);
      EXPECT_GT(PulseOf("RestartBt"), 1.05f);
      EXPECT_EQ(PulseOf("AddBt") > 1.05f, c.suggestsBottle);
    } else {
      EXPECT_EQ(Notice(), "");
      EXPECT_EQ(PulseOf("WithdrawBt"), 1.f);
    }
  }
}

TEST_F(AssistTest, TheNoticeLastsUntilTheBoardChanges) {
  Begin({{0, 3, 1, 3}, {0, 0, 2}, {2, 3, 1, 1}, {3, 1, 0, 2}, {2}});
  PourAndSettle(3, 1);
  ASSERT_TRUE(Watch().Active());
  engine_.Frames(300);  // long after the toast has folded away
  EXPECT_TRUE(Watch().Active());
  EXPECT_GT(PulseOf("RestartBt"), 1.05f);
  engine::Node* bottom = UIMgr::GetUI<GameUI::UIGame>().ViewNode()->Find("Root/Bottom");
  ASSERT_NE(bottom->Find("RestartBtPulse"), nullptr);
  EXPECT_TRUE(bottom->Find("RestartBtPulse")->ActiveInHierarchy()) << "a ring swells behind the button";
  EXPECT_LT(bottom->Find("RestartBtPulse")->GetSiblingIndex(), bottom->Find("RestartBt")->GetSiblingIndex());

  Board()->Withdraw();
  AwaitSearch();
  EXPECT_FALSE(Watch().Active()) << "undone back to a board that can be won";
  EXPECT_EQ(ScaleOf("WithdrawBt"), 1.f);
  EXPECT_EQ(ScaleOf("RestartBt"), 1.f);
  EXPECT_EQ(ScaleOf("AddBt"), 1.f);
  EXPECT_FALSE(bottom->Find("RestartBtPulse")->ActiveInHierarchy());

  PourAndSettle(3, 1);
  ASSERT_TRUE(Watch().Active());
  Board()->AddBottle();
  AwaitSearch();
  EXPECT_FALSE(Watch().Active()) << "the extra bottle it suggested";
}

// Boards of a small level and the boards reached along its shortest solution and off it.
TEST_F(AssistTest, TheHintIsAlwaysAFirstPourOfAShortestSolution) {
  const Bottles start{{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}, {}, {}};
  Begin(start);
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE(step);
    const Bottles before = Board()->BoardUnits();
    const int ads = HintAds();
    PressHintAndWatch();
    AwaitSearch();
    EXPECT_EQ(HintAds(), ads + 1);
    const auto shown = Hint().Shown();
    ASSERT_TRUE(shown);
    Bottles after = before;
    ASSERT_GT(PourRules::Pour(after[static_cast<std::size_t>(shown->from)], after[static_cast<std::size_t>(shown->to)]), 0);
    EXPECT_EQ(Water::Solver::Solve(after).pours.size() + 1, Water::Solver::Solve(before).pours.size());

    // Odd steps follow the hint; even ones wander off the shortest path.
    const Water::Pour pour = step % 2 ? *shown : Wander(before, *shown);
    Pour(pour.from, pour.to);
    EXPECT_FALSE(Hint().Shown()) << "a pour ends the hint";
    Settle();
    AwaitSearch();
  }
}

TEST_F(AssistTest, TheHintGoesAfterFiveSecondsAndADeadBoardGetsTheNoticeForFree) {
  Begin({{0, 0, 0, 1}, {1, 1, 1, 0}, {}});
  PressHint();
  AwaitSearch();
  EXPECT_FALSE(Hint().Pending() || Hint().Shown()) << "nothing before the ad has paid";
  testsupport::SendToGame("RewardAdSuccess", "Hint");
  engine_.Frame();
  AwaitSearch();
  ASSERT_TRUE(Hint().Shown());
  PressHint();  // while it shows, the button does nothing
  EXPECT_EQ(HintAds(), 1);
  engine_.Frames(static_cast<int>(Water::HintControl::kShowSeconds * 60) - 10);
  EXPECT_TRUE(Hint().Shown());
  engine_.Frames(20);
  EXPECT_FALSE(Hint().Shown());

  Begin({{0, 2}, {3, 2, 2, 4}, {4, 3, 0, 1}, {3, 1, 1, 4}, {3, 2}, {0, 0, 1, 4}});
  PourAndSettle(4, 0);
  ASSERT_TRUE(Watch().Active());
  engine_.Frames(200);
  ASSERT_EQ(Notice(), "");
  PressHint();
  engine_.Frames(2);
  EXPECT_EQ(Notice(), Text(Water::DeadEndWatch::kDeadKey));
  EXPECT_EQ(HintAds(), 1) << "no ad for a board known to be dead";
  EXPECT_FALSE(Hint().Pending());
}

}  // namespace

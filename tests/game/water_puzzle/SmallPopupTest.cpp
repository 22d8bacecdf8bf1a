/*
 * Checks the small views of the water game by running the engine frame by frame and then looking
 * at the node tree, the views' own state and the cash in GamePrefs. The fixture starts a small
 * board and reaches the notice and the flying icons through the UI manager. Timed tests go through
 * Until, which steps the engine and the test's clock together, so a test that also runs bare
 * frames has to keep the two in step itself. The notice timeline and the icon bursts are
 * parameterised by tables of cases; the others are single scenarios.
 */
#include "RewardFixture.h"

#include "engine/core/LogCapture.h"
#include "engine/ui/Image.h"
#include "game/ui/UIFly.h"
#include "game/ui/UIGame.h"
#include "game/ui/UINetError.h"
#include "game/ui/UINotice.h"
#include "game/ui/UISetting.h"
#include "packages/common/widgets/UIText.h"
#include "packages/resframe/ResMgr.h"

#include <cmath>

namespace puzzle_test {
namespace {

using GameUI::UIFly;
using GameUI::UINotice;

class SmallPopupTest : public RewardFixture {
 protected:
  void SetUp() override { Begin({{1, 1, 1}, {1}}); }

  static UINotice& Notice() { return MarlResFrame::UI::UIMgr::GetUI<UINotice>(); }
  static UIFly& Fly() { return MarlResFrame::UI::UIMgr::GetUI<UIFly>(); }
  // Frames until `seconds` of game time have passed since the test's clock started.
  void Until(double seconds) {
    // The slack absorbs rounding in the sum of sixtieths; without it a clock a hair below its goal
    // would run one frame too many. A time already reached runs no frame.
    while (clock_ + 1e-6 < seconds) {
      engine_.Frame();
      clock_ += 1.0 / 60;
    }
  }
  std::string NoticeText() {
    // A null node gives an empty text, so the caller's comparison fails instead of the test
    // following a null pointer.
    engine::Node* node = Shown(Notice(), "Root/BackGround/ContentText");
    return node ? node->GetComponent<UIText>()->GetText() : "";
  }
  // The copies of an icon in flight.
  static std::vector<engine::Node*> Copies(const std::string& icon) {
    std::vector<engine::Node*> copies;
    // Only direct children of Root count, and a copy that is inactive or marked for destruction is
    // left out. The pointers are the engine's own nodes and must not be followed once the copies
    // are destroyed.
    for (engine::Node* n : Fly().ViewNode()->Find("Root")->Children())
      if (n->Name() == icon && n->ActiveSelf() && !n->MarkedForDestroy()) copies.push_back(n);
    return copies;
  }

  // Counted by the test, not read from the engine: frames run directly on engine_ leave it behind.
  double clock_ = 0;
};

// Steps are listed in ascending time, because Until only runs forward.
struct NoticeStep {
  double at;          // seconds
  std::string open;   // a text to show then, or "" to look
  bool shown;         // the notice is up
  std::string text;   // what it says when up
};

struct NoticeCase {
  // Becomes the end of the test's name, so it must be unique in the suite and hold only characters
  // googletest accepts there.
  const char* name;
  std::vector<NoticeStep> steps;
};

class NoticeTimelineTest : public SmallPopupTest, public ::testing::WithParamInterface<NoticeCase> {};

// A step waits for its time, opens its text if it has one and runs a frame before looking. In the
// second case "two" opens at 1 s and is still up at 3.1 s but gone at 3.3 s, so its two seconds
// count from its own opening, not from the first notice's.
TEST_P(NoticeTimelineTest, ANewNoticeReplacesTheTextAndStaysTwoSecondsFromItself) {
  for (const NoticeStep& step : GetParam().steps) {
    Until(step.at);
    if (!step.open.empty()) Notice().OpenMsg(step.open);
    engine_.Frame();
    // The frame above ran outside Until, so the clock is moved by hand; otherwise the engine would
    // get one frame further ahead with every step.
    clock_ += 1.0 / 60;
    SCOPED_TRACE(step.at);
    EXPECT_EQ(Notice().IsShow(), step.shown);
    if (step.shown) {
      EXPECT_EQ(NoticeText(), step.text);
    }
  }
}

// In the last case "two" arrives at 2.1 s, when "one" is about to go (the first case has it gone
// by 2.3 s). It is still up at 4.0 s, so the fold under way must not take the new text with it.
INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeTimelineTest,
    ::testing::Values(NoticeCase{"OneNoticeDropsStaysAndFolds",
                                 {{0, "one", true, "one"}, {2.1, "", true, "one"}, {2.3, "", false, ""}}},
                      NoticeCase{"TwoNoticesOneSecondApart",
                                 {{0, "one", true, "one"}, {1, "two", true, "two"}, {2.5, "", true, "two"},
                                  {3.1, "", true, "two"}, {3.3, "", false, ""}}},
                      NoticeCase{"ANoticeDuringTheFold",
                                 {{0, "one", true, "one"}, {2.1, "two", true, "two"}, {4.0, "", true, "two"},
                                  {4.4, "", false, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Escape and the window's back gesture close the front popup only; views that are no popups (the
// HUD, the toast) let it pass, and with no popup up it does nothing.
TEST_F(SmallPopupTest, EscapeOrBackClosesTheFrontPopup) {
  using MarlResFrame::UI::UIMgr;
  // The key is only queued here and acts in the frames that follow; 20 frames are a third of a
  // second.
  const auto press = [this](engine::Key key) {
    engine_.GetInput().QueueKeyDown(key);
    engine_.Frames(20);  // and the scale-out
  };
  for (engine::Key key : {engine::Key::Escape, engine::Key::Back}) {
    // The order of opening puts the net error in front of the settings, and the notice goes up
    // last to show that it does not swallow the key.
    auto& settings = UIMgr::OpenUI<GameUI::UISetting>();
    auto& netError = UIMgr::OpenUI<GameUI::UINetError>();
    Notice().OpenMsg("over everything");
    engine_.Frames(20);
    press(key);
    EXPECT_FALSE(netError.IsShow());
    EXPECT_TRUE(settings.IsShow()) << "only the front popup closes";
    press(key);
    EXPECT_FALSE(settings.IsShow());
    EXPECT_TRUE(UIMgr::GetUI<GameUI::UIGame>().IsShow());
    press(key);
    EXPECT_TRUE(UIMgr::GetUI<GameUI::UIGame>().IsShow()) << "the HUD stays";
    EXPECT_NE(Board(), nullptr);
  }
}

// On a reward popup the back key leaves as its buttons do: a free claim pays; a claim behind an ad
// waits until the decline button shows.
TEST_F(SmallPopupTest, TheBackKeyOnARewardPopupLeavesAsItsButtonsDo) {
  const float cash = GamePrefs::Instance().Cash();
  ShowStep();
  ASSERT_FALSE(Step().IsAd());
  engine_.GetInput().QueueKeyDown(engine::Key::Escape);
  AfterClose();
  EXPECT_FALSE(Step().IsShow());
  EXPECT_FLOAT_EQ(GamePrefs::Instance().Cash(), cash + Step().RewardAd());
  // With the showing above, three free claims come before the one that asks for an ad; the
  // assertion after the loop makes sure of it.
  for (int showing = 0; showing < 2; ++showing) {
    ShowStep();
    TapNode(Step(), "Root/AdBt");
    AfterClose();
  }
  ShowStep();
  ASSERT_TRUE(Step().IsAd());
  // Taken before the key, so the check below can tell that Escape did not start the ad.
  const std::size_t asked = face.asked.size();
  engine_.GetInput().QueueKeyDown(engine::Key::Escape);
  engine_.Frames(2);
  EXPECT_TRUE(Step().IsShow()) << "the ad or the decline first";
  EXPECT_EQ(face.asked.size(), asked) << "no ad is asked for";
  // Two and a half seconds, enough for the decline button to appear; from then on Escape stands
  // for it.
  engine_.Frames(2 * 60 + 30);
  const float before = GamePrefs::Instance().Cash();
  engine_.GetInput().QueueKeyDown(engine::Key::Escape);
  AfterClose();
  EXPECT_FALSE(Step().IsShow());
  EXPECT_FLOAT_EQ(GamePrefs::Instance().Cash(), before + Step().RewardAd()) << "declined";
  EXPECT_EQ(Step().NoClick(), 1);
}

TEST_F(SmallPopupTest, TheNoticeDropsDownFromAFlatPanel) {
  Notice().OpenMsg("hello");
  // The panel is flat before any frame has run, partly open after 9 frames (0.15 s) and full after
  // 21 (0.35 s). The middle look fails if it jumps open instead of growing.
  engine::Node* panel = Notice().ViewNode()->Find("Root/BackGround");
  EXPECT_FLOAT_EQ(panel->LocalScale().y, 0);
  engine_.Frames(9);
  EXPECT_GT(panel->LocalScale().y, 0.3f);
  EXPECT_LT(panel->LocalScale().y, 1);
  engine_.Frames(12);
  EXPECT_FLOAT_EQ(panel->LocalScale().y, 1);
}

TEST_F(SmallPopupTest, TheFacadeShowsAKeyInTheCurrentLanguageOrATextAsItStands) {
  // The same string goes through both calls, so only the lookup can account for the two different
  // texts.
  AppFaceMgr::Instance().Notice("Notice_1");
  engine_.Frame();
  EXPECT_EQ(NoticeText(), "No ad is ready right now. Please try again in a moment.");
  AppFaceMgr::Instance().NoticeMsg("Notice_1");
  engine_.Frame();
  EXPECT_EQ(NoticeText(), "Notice_1");
}

struct Burst {
  const char* name;
  std::string icon;
  int count;
};

class BurstTest : public SmallPopupTest, public ::testing::WithParamInterface<Burst> {};

// The copies scatter on angles of 30 i radians, land one after another, leave nothing behind, and
// the action runs at 0.8 s whether or not anything flies.
TEST_P(BurstTest, IconsScatterFlyAndLandAndTheActionRunsAtPointEightSeconds) {
  const Burst& b = GetParam();
  // Must be in place before Open, since a missing icon is logged during that call.
  engine::LogCapture log;
  const engine::Vec3 start{540, 900, 0}, end{100, 1800, 0};
  // Minus one means not run yet. The action notes clock_, which Until raises only after a frame
  // has returned, so the time noted can be a frame early; the tolerance below allows for that.
  double ranAt = -1;
  Fly().Open(b.icon, start, end, [&] { ranAt = clock_; }, b.count);
  const bool real = b.icon == "CashIcon";
  EXPECT_EQ(log.Contains("", engine::LogLevel::Error), !real);
  const std::vector<engine::Node*> copies = real ? Copies(b.icon) : std::vector<engine::Node*>{};
  ASSERT_EQ(static_cast<int>(copies.size()), real ? b.count : 0);
  Until(0.5);
  for (int i = 0; i < static_cast<int>(copies.size()); ++i) {
    const engine::Vec3 at = UIFly::PosOf(*copies[static_cast<std::size_t>(i)]);
    const float dx = at.x - start.x, dy = at.y - start.y, r = std::hypot(dx, dy);
    // Radians, not degrees: copy 1 points along cos 30 = 0.154 and sin 30 = -0.988, so neighbours
    // in the list are not neighbours on the circle.
    const float angle = 30.f * static_cast<float>(i);
    // A copy that had not left the start would make r zero and the two divisions below
    // meaningless.
    EXPECT_GT(r, 0.09f * UIFly::kUnit) << i;
    EXPECT_NEAR(dx / r, std::cos(angle), 0.02) << i;
    EXPECT_NEAR(dy / r, std::sin(angle), 0.02) << i;
  }
  Until(0.78);
  EXPECT_LT(ranAt, 0);
  Until(0.82);
  EXPECT_NEAR(ranAt, 0.8, 1.0 / 60 + 1e-6);
  // With no copies, or just one, there is no moment when some have landed and others have not.
  if (real && b.count > 1) {
    Until(1.0 + 1.0 / 60);
    EXPECT_GT(Fly().Flying(), 0) << "the last ones are still on their way";
    EXPECT_LT(Fly().Flying(), b.count) << "the first have landed";
  }
  Until(1.2);
  EXPECT_EQ(Fly().Flying(), 0);
  EXPECT_TRUE(Copies(b.icon).empty());
}

INSTANTIATE_TEST_SUITE_P(Bursts, BurstTest,
                         ::testing::Values(Burst{"Ten", "CashIcon", 10}, Burst{"None", "CashIcon", 0},
                                           Burst{"AMissingIcon", "NoSuchIcon", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallPopupTest, ASingleIconTakesItsPictureGlidesAndShrinksAway) {
  const auto card = MarlResFrame::Mgr::ResMgr::LoadSpriteWithAtlas("Atlas", "Goods", "Card1");
  ASSERT_TRUE(card);
  bool ran = false;
  Fly().Open("CardIcon", "Root/CardIcon", card, {540, 900, 0}, {540, 1500, 0}, [&] { ran = true; }, 5, 0.6f);
  const std::vector<engine::Node*> copies = Copies("CardIcon");
  ASSERT_EQ(copies.size(), 1u) << "one copy, whatever the count";
  EXPECT_EQ(copies[0]->GetComponent<engine::ui::Image>()->sprite, card);
  // Two frames past the 0.6 s given to Open, the icon is at its end point and already shrinking,
  // but not yet destroyed, so its pointer may still be followed.
  Until(0.6 + 2.0 / 60);
  EXPECT_NEAR(UIFly::PosOf(*copies[0]).y, 1500, 1);
  EXPECT_LT(copies[0]->LocalScale().x, 1);
  Until(0.9);
  EXPECT_TRUE(ran);
  Until(1.1);
  EXPECT_TRUE(Copies("CardIcon").empty());
}

}  // namespace
}  // namespace puzzle_test

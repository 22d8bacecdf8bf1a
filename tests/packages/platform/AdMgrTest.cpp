// The ad manager over the game's facade and a recording host: what each request asks of the host,
// the events it reports, the wait view with its poll and time-out, and which callback a
// confirmation pays.
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "game/mgr/GameMgr.h"
#include "game/mgr/GameSetup.h"
#include "game/ui/UINotice.h"
#include "packages/adloading/UIAdLoading.h"
#include "packages/platform/AdInterstitialType.h"
#include "packages/platform/AdMgr.h"
#include "packages/platform/AdRewardedType.h"
#include "packages/resframe/UIMgr.h"
#include "tests/support/FailOnEscapes.h"
#include "tests/support/GameHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MarlPlatform::AdMgr;
using MarlResFrame::UI::UIMgr;

// Pairs the enumerator's name with its number; the name is what ends up in the host call and in
// the event, as in rewarded_show_Win.
const Common::EnumValue kWin = Common::ToEnumValue(MarlPlatform::AdRewardedType::Win);
const Common::EnumValue kWithdraw = Common::ToEnumValue(MarlPlatform::AdRewardedType::Withdraw);

// The engine is constructed first and the constructor body runs after both members, so the game is
// set up on a complete engine.
class AdMgrTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  testsupport::FailOnEscapes failOnEscapes{engine.GetApp()};
  AdMgrTest() {
    Game::Setup(engine);
    GameMgr::Init(false);
  }
  host::RecordingHost& Host() { return testsupport::GameHost(); }
  bool Waiting() { return UIMgr::GetUI<UIAdLoading>().IsShow(); }
  bool Toast() { return UIMgr::GetUI<GameUI::UINotice>().IsShow(); }
  // Adding 0.5 rounds to the nearest frame. A product such as 0.7 * 60 may land just below a whole
  // number, and the cast alone would then drop a frame.
  void Seconds(double seconds) { engine.Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(AdMgrTest, AReadyHostPlaysAtOnceReportsTheShowAndPaysOnlyWhenItConfirms) {
  Host().Answer("IsReadyRewardedAd", true);
  int paid = 0;
  // Adding ok counts only confirmations that carry true; a call with false would leave paid at 0.
  EXPECT_TRUE(AdMgr::Instance().PlayRewardedAd(kWin, [&](bool ok) { paid += ok; }));
  // A frame passes before the check, so a wait view opened by the request would have had time to
  // appear.
  engine.Frame();
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(Host().Count("PlayRewardedAd"), 1);
  EXPECT_EQ(Host().Count("Log_Upload:rewarded_show_Win"), 1);
  EXPECT_EQ(paid, 0);
  // Confirming does not use up the callback, so the second call pays again.
  AdMgr::Instance().RewardAdSuccess();
  AdMgr::Instance().RewardAdSuccess();
  EXPECT_EQ(paid, 2) << "every confirmation pays";
}

TEST_F(AdMgrTest, ANeverReadyHostShowsTheWaitForASecondThenOneToastAndOneFailure) {
  bool paid = false;
  // The answer is true although no ad plays here: it does not tell the caller that one was shown.
  EXPECT_TRUE(AdMgr::Instance().PlayRewardedAd(kWithdraw, [&](bool ok) { paid = ok; }));
  engine.Frame();
  EXPECT_TRUE(Waiting());
  // With the frame before, this is still inside the one-second wait; the 0.5 s further on bring it
  // to about 1.4 s, past the time-out.
  Seconds(0.9);
  EXPECT_TRUE(Waiting());
  EXPECT_FALSE(Toast());
  Seconds(0.5);
  EXPECT_FALSE(Waiting());
  EXPECT_TRUE(Toast());
  EXPECT_EQ(Host().Count("IsReadyRewardedAd"), 2) << "asked, then polled once";
  EXPECT_EQ(Host().Count("PlayRewardedAd"), 0);
  EXPECT_EQ(Host().Count("Log_Upload:rewarded_show_failed_Withdraw"), 1);
  EXPECT_EQ(Host().Count("Log_Upload:rewarded_show_Withdraw"), 0);
  Seconds(3);
  // The prefix matches every event, so a second report of any kind during these 3 seconds would be
  // counted.
  EXPECT_EQ(Host().Count("Log_Upload"), 1) << "one failure, once";
  EXPECT_FALSE(paid);
  AdMgr::Instance().RewardAdSuccess();
  EXPECT_TRUE(paid) << "the callback stays registered";
}

TEST_F(AdMgrTest, AHostReadyWithinTheSecondPlaysFromThePollWithNoToastAndNoEvent) {
  AdMgr::Instance().PlayRewardedAd(kWin, nullptr);
  Seconds(0.5);
  // Changed only after the request was made, so the request itself saw "not ready" and only the
  // later poll can start the ad.
  Host().Answer("IsReadyRewardedAd", true);
  Seconds(0.6);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(Host().Count("PlayRewardedAd:Win"), 1);
  Seconds(2);
  EXPECT_FALSE(Toast());
  // An ad started by the poll reports no event, unlike one started at once, which uploads
  // rewarded_show.
  EXPECT_EQ(Host().Count("Log_Upload"), 0);
}

TEST_F(AdMgrTest, TheWaitStartsAgainWhenAskedAgainWhileItShows) {
  AdMgr::Instance().PlayRewardedAd(kWin, nullptr);
  Seconds(0.7);
  // The second request restarts the time instead of adding a second wait.
  AdMgr::Instance().PlayRewardedAd(kWin, nullptr);
  Seconds(0.7);
  EXPECT_TRUE(Waiting()) << "1.4 s after the first ask, 0.7 s after the second";
  // Now 1.2 s after the second request, so the wait has run out. Two requests end in a single
  // failure event.
  Seconds(0.5);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(Host().Count("Log_Upload:rewarded_show_failed_Win"), 1);
}

TEST_F(AdMgrTest, TheBackKeyEndsTheWaitWithNoToastAndNoAd) {
  AdMgr::Instance().PlayRewardedAd(kWin, nullptr);
  Seconds(0.9);
  // The host is made ready before the key is pressed, so a poll still running after the wait is
  // closed would play the ad and fail the test.
  Host().Answer("IsReadyRewardedAd", true);
  engine.GetInput().QueueKeyDown(engine::Key::Escape);
  Seconds(2);
  EXPECT_FALSE(Waiting());
  EXPECT_FALSE(Toast());
  EXPECT_EQ(Host().Count("PlayRewardedAd"), 0) << "the ad ready a moment later is not played";
  EXPECT_EQ(Host().Count("Log_Upload"), 0);
}

TEST_F(AdMgrTest, AConfirmationPaysTheCallbackOfThePlacementAskedForLast) {
  Host().Answer("IsReadyRewardedAd", true);
  std::vector<std::string> paid;
  // A confirmation before any request must neither crash nor pay.
  AdMgr::Instance().RewardAdSuccess();
  EXPECT_FALSE(AdMgr::Instance().LastRewarded()) << "nothing asked for: nothing paid";
  AdMgr::Instance().PlayRewardedAd(kWithdraw, [&](bool) { paid.push_back("first"); });
  // The same placement again: its new callback replaces the first one.
  AdMgr::Instance().PlayRewardedAd(kWithdraw, [&](bool) { paid.push_back("second"); });
  AdMgr::Instance().RewardAdSuccess();
  EXPECT_EQ(paid, (std::vector<std::string>{"second"}));
  // A null callback is allowed. Win is now the last placement, so the callback still kept for
  // Withdraw must not be paid in its place.
  AdMgr::Instance().PlayRewardedAd(kWin, nullptr);
  AdMgr::Instance().RewardAdSuccess();
  EXPECT_EQ(paid.size(), 1u) << "the last asked for is Win, which has no callback";
  // A placement this build does not name goes the same way by its name.
  AdMgr::Instance().PlayRewardedAd({"Hint", 3}, [&](bool) { paid.push_back("hint"); });
  AdMgr::Instance().RewardAdSuccess();
  EXPECT_EQ(paid.back(), "hint");
  EXPECT_EQ(Host().Count("Log_Upload:rewarded_show_Hint"), 1);
}

TEST_F(AdMgrTest, AnInterstitialAnswersTheHostAndReportsExactlyOneEvent) {
  const auto restart = Common::ToEnumValue(MarlPlatform::AdInterstitialType::Restart);
  // The host has no answer set yet, so this counts as not shown and reports
  // inter_show_failed_Restart.
  EXPECT_FALSE(AdMgr::Instance().PlayInterstitialAd(restart, 4));
  Host().Answer("PlayInterstitialAd", true);
  EXPECT_TRUE(AdMgr::Instance().PlayInterstitialAd(restart, 4));
  // The event is the last call, so it is uploaded after the host has answered and depends on that
  // answer.
  EXPECT_EQ(Host().Calls().back(), "Log_Upload:inter_show_Restart");
  EXPECT_EQ(Host().Count("Log_Upload:inter_show_failed_Restart"), 1);
  EXPECT_EQ(Host().Count("Log_Upload"), 2);
}

TEST_F(AdMgrTest, ABannerIsAskedForAtItsEdge) {
  engine::LogCapture log;
  AdMgr::Instance().PlayBannerAd(false);
  // The argument reaches the host unchanged and is recorded as text after the colon.
  EXPECT_EQ(Host().Calls().back(), "PlayBannerAd:false");
  EXPECT_TRUE(log.Contains("Marl ShowBannerAd"));
}

}  // namespace

// The bridge's calls to the host: every method with its arguments in order and its log line, the
// country's cache, the logger switched off after EnterApp, and a host that fails or is missing.
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "host/RecordingHost.h"
#include "packages/platform/AdInterstitialType.h"
#include "packages/platform/AdRewardedType.h"
#include "packages/platform/GameToPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using MarlPlatform::GameToPlatform;

// A bare App is enough here, with no engine. The members are built in this order: the app, the
// recording host installed in it under the class name the bridge looks for, then the bridge.
class GameToPlatformTest : public ::testing::Test {
 protected:
  engine::App app;
  host::RecordingHost& recording = host::RecordingHost::Install(app, GameToPlatform::kHostClass);
  GameToPlatform& bridge = GameToPlatform::Instance();
};

TEST_F(GameToPlatformTest, EveryCallReachesItsHostMethodWithItsArgumentsInOrderAndWritesItsLine) {
  struct Case {
    std::function<void(GameToPlatform&)> call;
    std::string host;  // the recorded call; empty: none
    std::string line;  // the debug line written first; empty: none
  };
  // The recorder joins the method name and the arguments with colons, so a swapped pair shows up
  // at once: MyLog must give t:n:v:42.
  const Case cases[] = {
      {[](GameToPlatform& b) { b.EnterGame(); }, "EnterGame", ""},
      {[](GameToPlatform& b) { b.GameInitEnd(); }, "GameInitEnd", ""},
      {[](GameToPlatform& b) { b.PlayInterstitialAd(Common::ToEnumValue(MarlPlatform::AdInterstitialType::Restart)); },
       "PlayInterstitialAd:Restart", ""},
      {[](GameToPlatform& b) { b.PlayRewardedAd(Common::ToEnumValue(MarlPlatform::AdRewardedType::Win)); },
       "PlayRewardedAd:Win", ""},
      {[](GameToPlatform& b) { b.IsReadyRewardedAd(); }, "IsReadyRewardedAd", ""},
      {[](GameToPlatform& b) { b.PlayBannerAd(true); }, "PlayBannerAd:true", "PlayBannerAd Click"},
      {[](GameToPlatform& b) { b.Vibrate(150); }, "Vibrate:150", "Vibrate 150"},
      {[](GameToPlatform& b) { b.Log_Upload("Level_3"); }, "Log_Upload:Level_3", ""},
      {[](GameToPlatform& b) { b.LogOnly_Upload("Tutorial"); }, "LogOnly_Upload:Tutorial", ""},
      {[](GameToPlatform& b) { b.MyLog("t", "n", "v", 42); }, "MyLog:t:n:v:42",
       "MyLog type:[t] name:[n] value:[v] value:[42]"},
      {[](GameToPlatform& b) { b.SetPlatformUrl("key", "https://example.com/x"); },
       "SetPlatformUrl:key:https://example.com/x", "SetPlatformUrl = https://example.com/x"},
      {[](GameToPlatform& b) { b.ShowMediationDebugger(); }, "ShowMediationDebugger", ""},
      {[](GameToPlatform& b) { b.Call("Custom"); }, "Custom", ""},
      {[](GameToPlatform& b) { b.Call("Custom", {std::string("a"), 7, false}); }, "Custom:a:7:false", ""},
      {[](GameToPlatform& b) { EXPECT_TRUE(b.PlayOpenAd()); }, "", ""},
      {[](GameToPlatform& b) { b.ToGooleComment(); }, "", "Marl ToGooleComment com.Brimvale.Decant"},
  };
  for (const Case& c : cases) {
    // Each case shares one recorder, so the check is for exactly one call more than before, which
    // also catches a method that calls the host twice.
    const std::size_t before = recording.Calls().size();
    engine::LogCapture log;
    c.call(bridge);
    if (c.host.empty()) {
      EXPECT_EQ(recording.Calls().size(), before) << c.line;
    } else {
      // Has to stop here on a mismatch, because back() on an empty list is undefined.
      ASSERT_EQ(recording.Calls().size(), before + 1) << c.host;
      EXPECT_EQ(recording.Calls().back(), c.host);
    }
    // Only a case that names a line has its log looked at, and the line must be the first one
    // written.
    if (!c.line.empty()) {
      ASSERT_FALSE(log.Lines().empty()) << c.line;
      EXPECT_EQ(log.Lines().front().text, c.line);
    }
  }
}

TEST_F(GameToPlatformTest, TruthAnswersAreTheHostsAndTheOpenAdAsksNobody) {
  // With no answer set the recorder gives false, so the true answers further down can only come
  // from the host.
  EXPECT_FALSE(bridge.CallBool("IsSomething"));
  recording.Answer("IsSomething", true);
  recording.Answer("IsReadyRewardedAd", true);
  recording.Answer("PlayInterstitialAd", true);
  EXPECT_TRUE(bridge.CallBool("IsSomething"));
  EXPECT_TRUE(bridge.IsReadyRewardedAd());
  EXPECT_TRUE(bridge.PlayInterstitialAd(Common::ToEnumValue(MarlPlatform::AdInterstitialType::WinNo)));
  // True without any answer being set for it: the bridge replies by itself, and the count below
  // confirms that the host was not asked.
  EXPECT_TRUE(bridge.PlayOpenAd());
  EXPECT_EQ(recording.Count("PlayOpenAd"), 0);
}

TEST_F(GameToPlatformTest, TheCountryIsAskedOnceItIsKnownAndAgainWhileEmpty) {
  // An empty country is returned but not kept, so the next call asks the host again.
  EXPECT_EQ(bridge.GetCountryCode(), "") << "an empty answer is the answer";
  recording.Answer("GetCountryCode", std::string("FR"));
  engine::LogCapture log;
  EXPECT_EQ(bridge.GetCountryCode(), "FR");
  EXPECT_TRUE(log.Contains("Marl GetCountryCode:FR"));
  // Changing the answer after "FR" is known shows that the cache replies from then on.
  recording.Answer("GetCountryCode", std::string("DE"));
  EXPECT_EQ(bridge.GetCountryCode(), "FR");
  // Three calls, two questions: the empty one and the one that gave "FR".
  EXPECT_EQ(recording.Count("GetCountryCode"), 2);
}

TEST_F(GameToPlatformTest, AFailingCountryLeavesUSInTheCache) {
  recording.Fail("GetCountryCode", "the host threw");
  engine::LogCapture errors(engine::LogLevel::Error);
  // Unlike an empty answer, a failure puts "US" in the cache. The second call therefore asks
  // nobody and logs no second error.
  EXPECT_EQ(bridge.GetCountryCode(), "US");
  EXPECT_EQ(bridge.GetCountryCode(), "US");
  EXPECT_EQ(recording.Count("GetCountryCode"), 1);
  EXPECT_EQ(errors.ErrorCount(), 1);
}

TEST_F(GameToPlatformTest, AFailingCallIsLoggedAndTheCallerGetsTheDefault) {
  recording.Fail("IsReadyRewardedAd", "java.lang.IllegalStateException");
  recording.Answer("PlayRewardedAd", std::string("yes"));  // a host answering the wrong kind
  engine::LogCapture log(engine::LogLevel::Error);
  EXPECT_FALSE(bridge.IsReadyRewardedAd());
  // Text where a truth value is expected is handled like a host that throws: one error line, and
  // false for the caller.
  EXPECT_FALSE(bridge.PlayRewardedAd(Common::ToEnumValue(MarlPlatform::AdRewardedType::Win)));
  EXPECT_EQ(log.ErrorCount(), 2);
  EXPECT_TRUE(log.Contains("IsReadyRewardedAd(): boolean failed: java.lang.IllegalStateException"));
}

// A plain TEST, because the fixture would install a host.
TEST(GameToPlatformWithoutHost, AMissingHostClassIsReportedOnceAndEveryCallAnswersItsDefault) {
  engine::App app;
  engine::LogCapture log(engine::LogLevel::Error);
  GameToPlatform& bridge = GameToPlatform::Instance();
  // The first look-up finds no class and writes the error. The four calls after it each answer
  // their default or do nothing, without adding a line.
  EXPECT_EQ(bridge.Host(), nullptr);
  bridge.EnterApp();
  EXPECT_FALSE(bridge.IsReadyRewardedAd());
  EXPECT_EQ(bridge.GetCountryCode(), "US");
  bridge.Vibrate(150);
  EXPECT_EQ(log.ErrorCount(), 1);
  // The one error names the class that was looked for.
  EXPECT_TRUE(log.Contains(GameToPlatform::kHostClass));
}

TEST_F(GameToPlatformTest, AfterEnterAppDebugLinesStopButErrorsShowAndVerboseKeepsThem) {
  engine::LogCapture log;
  bridge.Vibrate(100);
  bridge.EnterApp();
  // Only the debug line is gone; the call itself still reaches the host, as the list of calls
  // below shows.
  bridge.Vibrate(150);
  engine::Log::Error("still shown");
  // Made after EnterApp, to check that starting a capture does not turn debug lines on again.
  engine::LogCapture later;
  bridge.Vibrate(200);
  EXPECT_TRUE(log.Contains("Vibrate 100"));
  EXPECT_FALSE(log.Contains("Vibrate 150"));
  EXPECT_TRUE(log.Contains("still shown"));
  EXPECT_TRUE(later.Lines().empty()) << "a capture made later does not bring them back";
  EXPECT_EQ(recording.Calls(), (std::vector<std::string>{"Vibrate:100", "EnterApp", "Vibrate:150", "Vibrate:200"}));
  // Undoes the effect of EnterApp for the lines written from here on, and a capture that already
  // exists receives them.
  engine::Log::SetKeepDebug(true);  // --verbose
  bridge.Vibrate(250);
  EXPECT_TRUE(later.Contains("Vibrate 250"));
}

}  // namespace

// The desktop host as the game meets it: stand-in ads that answer through the host's messages,
// readiness and fill rate, analytics lines, the shake, the country, the delayed reports and the
// mediation debugger, and calls it cannot take.
#include "engine/audio/AudioSystem.h"
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"
#include "host/HostReceiver.h"
#include "host/RecordingHost.h"
#include "host/desktop/AnalyticsFile.h"
#include "host/desktop/DesktopHost.h"
#include "tests/support/FailOnEscapes.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using host::DesktopHost;

class Listener : public engine::Component, public host::HostReceiver {
 public:
  std::vector<std::string> heard;
  // Takes any method, so whatever the host sends to this node ends up in `heard` and an unexpected
  // message shows in the comparisons.
  bool OnHostMessage(const std::string& method, const std::string& text) override {
    heard.push_back(method + ":" + text);
    return true;
  }
};

// What the game's components read of the keys.
class KeyReader : public engine::Component {
 public:
  // Stays true once set, so finding it false covers all the frames run so far, not just the last
  // one.
  bool seen = false;

 protected:
  void Awake() override { SetWantsUpdate(true); }
  void Update() override {
    for (engine::Key key : {engine::Key::R, engine::Key::Escape, engine::Key::Back})
      seen = seen || engine::Input::Current().KeyDown(key);
  }
};

// The data goes into the test's own folder, and a fixed seed keeps the App's random draws the same
// from run to run.
engine::EngineOptions InFolder(const std::filesystem::path& dir) {
  engine::EngineOptions options;
  options.app.dataDir = dir;
  options.app.seed = 7;
  return options;
}

class DesktopHostTest : public ::testing::Test {
 protected:
  // Comes first because the engine is built with its path; destruction in reverse order keeps the
  // folder until the engine is gone.
  testsupport::TempDir dir;
  engine::Engine engine{InFolder(dir.Path())};
  testsupport::FailOnEscapes failOnEscapes{engine.GetApp()};
  std::ostringstream console;
  // The host writes to `console`, which is therefore declared before it, and sends its messages to
  // the node named "Game" that is created below.
  DesktopHost& desktop = DesktopHost::Install(engine.GetApp(), "com.example.Host", {.receiver = "Game", .console = &console});
  // Tests call through the recording host rather than `desktop` itself. Find comes after Install
  // because its result is used without a null check.
  host::HostObject& object = *host::RecordingHost::Find();
  Listener& game = engine::Node::Create("Game").AddComponent<Listener>();
  KeyReader& keys = engine::Node::Create("Keys").AddComponent<KeyReader>();

  void Seconds(double seconds) {
    // Rounds to whole frames: 0.55 s gives 33. The added half keeps a product that falls just
    // short of a whole number from losing a frame.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame();
  }
  // An ad without a placement keeps its colon, as in "AppOpen:".
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& ad : desktop.ShownAds()) kinds.push_back(ad.kind + ":" + ad.placement);
    return kinds;
  }
};

TEST_F(DesktopHostTest, ARewardedAdWatchedToItsEndPaysAndOneClosedEarlyDoesNot) {
  // A headless ad takes no time unless told otherwise, and then there would be nothing to look at
  // while it plays.
  desktop.Settings().Set("ad.seconds", "2");
  ASSERT_TRUE(object.CallTruth("IsReadyRewardedAd"));
  ASSERT_TRUE(object.CallTruth("PlayRewardedAd", {std::string("Win")}));
  engine.Frame();
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"Rewarded:Win"}));
  EXPECT_NE(engine.Graph().FindRoot("DesktopHostAd"), nullptr);
  EXPECT_TRUE(engine::audio::AudioSystem::Find()->Suspended()) << "the game's sound holds under the ad";
  EXPECT_FALSE(object.CallTruth("IsReadyRewardedAd")) << "not while one plays";
  EXPECT_FALSE(object.CallTruth("PlayInterstitialAd", {std::string("Restart")}));
  // One frame and 1.5 s fall short of the ad's 2 s; the 0.6 s that follow carry it past the end,
  // so the reward must come between the two looks.
  Seconds(1.5);
  EXPECT_TRUE(game.heard.empty());
  Seconds(0.6);
  EXPECT_EQ(game.heard, (std::vector<std::string>{"RewardAdSuccess:Win"}));
  EXPECT_TRUE(Kinds().empty());
  EXPECT_FALSE(engine::audio::AudioSystem::Find()->Suspended());

  for (engine::Key back : {engine::Key::Escape, engine::Key::Back}) {
    ASSERT_TRUE(object.CallTruth("PlayRewardedAd", {std::string("Withdraw")}));
    Seconds(1);
    engine.GetInput().QueueKeyDown(engine::Key::R);
    engine.Frame();
    EXPECT_FALSE(keys.seen) << "the ad takes every key while it shows";
    engine.GetInput().QueueKeyDown(back);
    // Together with the second before the key this outlasts the ad's 2 s, so a reward would have
    // arrived by now if the key had not closed it.
    Seconds(2);
    EXPECT_TRUE(Kinds().empty()) << "the back key closed it";
    EXPECT_FALSE(engine::audio::AudioSystem::Find()->Suspended());
    EXPECT_FALSE(keys.seen) << "and the game did not hear it";
  }
  EXPECT_EQ(game.heard.size(), 1u) << "closed early: no reward";
  // The counter-check: the reader does pick up R once no ad is up, so `seen` staying false above
  // was the ad's doing.
  engine.GetInput().QueueKeyDown(engine::Key::R);
  engine.Frame();
  EXPECT_TRUE(keys.seen) << "with no ad the game hears its keys";
}

TEST_F(DesktopHostTest, AHeadlessAdPlaysInNoTimeAndNothingShows) {
  ASSERT_TRUE(object.CallTruth("PlayRewardedAd", {std::string("Win")}));
  // Nothing is up even before a frame has run. The reward still travels as a message, so it is
  // heard only after the next frame.
  EXPECT_TRUE(Kinds().empty());
  engine.Frame();
  EXPECT_EQ(game.heard, (std::vector<std::string>{"RewardAdSuccess:Win"}));
  EXPECT_TRUE(object.CallTruth("PlayInterstitialAd", {std::string("Restart")}));
  engine.Frame();
  EXPECT_EQ(game.heard.size(), 1u) << "an interstitial sends nothing";
}

TEST_F(DesktopHostTest, ReadinessAndTheFillRateDecideWhatShows) {
  desktop.Settings().Set("rewarded.ready", "false");
  desktop.Settings().Set("interstitial.ready", "false");
  desktop.Settings().Set("banner.ready", "false");
  EXPECT_FALSE(object.CallTruth("IsReadyRewardedAd"));
  EXPECT_FALSE(object.CallTruth("PlayRewardedAd", {std::string("Win")}));
  EXPECT_FALSE(object.CallTruth("PlayInterstitialAd", {std::string("WinNo")}));
  EXPECT_FALSE(object.CallTruth("PlayBannerAd", {true}));
  // Readiness and fill are separate conditions, and both must hold: with the switch back on, a
  // fill rate of 0 still answers false.
  desktop.Settings().Set("rewarded.ready", "true");
  desktop.Settings().Set("fillRate", "0");
  EXPECT_FALSE(object.CallTruth("IsReadyRewardedAd")) << "ready but never filled";
  desktop.Settings().Set("fillRate", "0.5");
  // The answer is drawn anew at each call. Of 400 draws at 0.5 about 200 succeed, with a standard
  // deviation of 10, so the limits of 140 and 260 lie six deviations away.
  int filled = 0;
  for (int i = 0; i < 400; ++i) filled += object.CallTruth("IsReadyRewardedAd");
  EXPECT_GT(filled, 140);
  EXPECT_LT(filled, 260);
}

TEST_F(DesktopHostTest, ABannerStaysAtItsEdgeUntilClosedOrReplaced) {
  ASSERT_TRUE(object.CallTruth("PlayBannerAd", {true}));
  engine.Frame();
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"Banner:top"}));
  ASSERT_TRUE(object.CallTruth("PlayBannerAd", {false}));
  // Leaves the replaced banner time to go, since the loop below counts whatever roots are still in
  // the scene.
  engine.Frames(2);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"Banner:bottom"}));
  int banners = 0;
  // Counts the nodes themselves and not the host's list, so an old banner left in the scene would
  // make two.
  for (engine::Node* root : engine.Graph().Roots()) banners += root->Name() == "DesktopHostBanner";
  EXPECT_EQ(banners, 1);
}

TEST_F(DesktopHostTest, AnalyticsEventsAreJsonLinesWrittenAsTheyComeAndAnUnwritableFileIsReportedOnce) {
  object.CallVoid("Log_Upload", {std::string("Level_2")});
  object.CallVoid("LogOnly_Upload", {std::string("say \"hi\"\n")});
  std::ifstream in(dir.Path() / host::AnalyticsFile::kFileName);
  std::vector<nlohmann::json> lines;
  // One JSON object to a line. The line break inside the second value must be written escaped, or
  // getline would cut the object in two and parse would throw.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u) << "on disk while the host still runs";
  EXPECT_EQ(lines[0]["method"], "Log_Upload");
  EXPECT_EQ(lines[0]["value"], "Level_2");
  EXPECT_EQ(lines[1]["method"], "LogOnly_Upload");
  EXPECT_EQ(lines[1]["value"], "say \"hi\"\n");
  // The time is the real one, so only its length can be compared; the format itself is checked
  // below with a fixed time.
  EXPECT_EQ(lines[0]["time"].get<std::string>().size(), std::string("2024-05-01T12:34:56.789Z").size());

  EXPECT_EQ(host::AnalyticsFile::IsoTime(1714566896.789), "2024-05-01T12:34:56.789Z");
  // A folder with the file's own name stands in its place, so the file cannot be opened for
  // writing.
  std::filesystem::create_directories(dir.Path() / "blocked" / host::AnalyticsFile::kFileName);
  host::AnalyticsFile blocked(dir.Path() / "blocked" / host::AnalyticsFile::kFileName);
  engine::LogCapture log(engine::LogLevel::Error);
  // Three appends fail, but one error is logged, so a long session does not fill the log.
  for (int i = 0; i < 3; ++i) blocked.Append(0, "Log_Upload", "Level_3");
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(DesktopHostTest, VibrationShakesTheScreenForItsLengthAndPutsItBack) {
  auto& render = engine.Render();
  // The length is in milliseconds: 0.15 s is 9 frames, so the 8 sampled below fall within the
  // shake and the 4 after them lead past its end.
  object.CallVoid("Vibrate", {150});
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    engine.Frame();
    seen.push_back(render.ContentOffset().x);
  }
  // One moved frame is enough, as a shake may pass through zero in others.
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float x) { return x != 0; }));
  engine.Frames(4);
  EXPECT_EQ(render.ContentOffset(), engine::Vec2{}) << "still after 0.15 s";
}

TEST_F(DesktopHostTest, TheCountryIsTheSettingsElseTheLocalesTerritoryElseUS) {
  struct Case {
    const char* setting;
    const char* locale;
    const char* country;
  };
  // The setting wins and is put in capitals. Otherwise the territory is taken from after the "_"
  // or "-" and before any "." or "@", so sr_RS@latin gives RS; a locale without one, such as C,
  // falls back to US.
  const Case cases[] = {{"de", "fr_FR.UTF-8", "DE"}, {"", "fr_FR.UTF-8", "FR"}, {"", "pt-br", "BR"},
                        {"", "C.UTF-8", "US"},       {"", "", "US"},            {"", "sr_RS@latin", "RS"}};
  for (const Case& c : cases) {
    // Lives for one pass of the loop, so one case's locale does not carry over into the next.
    testsupport::ScopedEnv all("LC_ALL", c.locale);
    desktop.Settings().Set("country", c.setting);
    EXPECT_EQ(object.CallText("GetCountryCode"), c.country) << c.locale;
  }
}

TEST_F(DesktopHostTest, AfterEnterAppTheAttributionAndTheAppOpenAdComeAfterTheirDelays) {
  desktop.Settings().Set("userType", "1");
  desktop.Settings().Set("userType.delay", "0.5");
  desktop.Settings().Set("openAd.ready", "true");
  desktop.Settings().Set("openAd.delay", "1");
  desktop.Settings().Set("ad.seconds", "2");
  Seconds(2);
  EXPECT_TRUE(game.heard.empty()) << "nothing before EnterApp";
  object.CallVoid("EnterApp");
  // The second call must start nothing new: the count at the end would otherwise show the reports
  // twice.
  object.CallVoid("EnterApp");
  // Lands between the two delays of 0.5 s and 1 s, so only the attribution has come; the next half
  // second passes the other one.
  Seconds(0.55);
  EXPECT_EQ(game.heard, (std::vector<std::string>{"UserType:1"}));
  Seconds(0.5);
  EXPECT_EQ(game.heard, (std::vector<std::string>{"UserType:1", "ReadyOpenAd:1"}));
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"AppOpen:"})) << "and the app-open ad shows";
  // Outlasts the 2 s ad, so its end is covered too: an app-open ad sends nothing when it closes.
  Seconds(3);
  EXPECT_EQ(game.heard.size(), 2u) << "each once";
}

TEST_F(DesktopHostTest, NeverMeansTheReportDoesNotCome) {
  desktop.Settings().Set("userType.delay", "never");
  object.CallVoid("EnterApp");
  Seconds(5);
  EXPECT_TRUE(game.heard.empty()) << "and an app-open ad is not ready by default";
}

TEST_F(DesktopHostTest, TheMediationDebuggerPrintsTheAdSettings) {
  desktop.Settings().Set("fillRate", "0.3");
  // Prints during the call, so no frame is needed. The values are those in effect: the fill rate
  // set here, the built-in readiness and the headless ad length.
  object.CallVoid("ShowMediationDebugger");
  const std::string printed = console.str();
  EXPECT_NE(printed.find("fillRate = 0.3"), std::string::npos) << printed;
  EXPECT_NE(printed.find("rewarded.ready = true"), std::string::npos) << printed;
  EXPECT_NE(printed.find("ad.seconds = 0"), std::string::npos) << "headless" << printed;
}

TEST_F(DesktopHostTest, ACallItCannotTakeIsTheHostsFailure) {
  // The four refusals differ: an unknown method, an argument of the wrong type, an answer asked
  // for as the wrong type and a missing argument.
  EXPECT_THROW(object.CallVoid("Launch"), host::HostError);
  EXPECT_THROW(object.CallVoid("Vibrate", {std::string("150")}), host::HostError) << "an int, not a String";
  EXPECT_THROW(object.CallText("IsReadyRewardedAd"), host::HostError) << "it answers a boolean";
  EXPECT_THROW(object.CallVoid("Log_Upload"), host::HostError) << "it takes one String";
  // These must simply be accepted; an exception from one of them would fail the test.
  object.CallVoid("MyLog", {std::string("a"), std::string("b"), std::string("c"), std::string("1")});
  object.CallVoid("SetPlatformUrl", {std::string("v"), std::string("https://example.com")});
  object.CallVoid("EnterGame");
  object.CallVoid("GameInitEnd");
}

}  // namespace

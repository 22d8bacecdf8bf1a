// The desktop host in the real program: stand-in ads over the game that pay when watched, the
// wait view and its toast when none is ready, the analytics file of a played level, the script's
// host commands, settings of the wrong kind, and a windowed run.
#include "DecantFixture.h"

#include <algorithm>

namespace {

// Gets past the loading screen: 320 frames at 60 a second are about 5.3 seconds.
constexpr const char* kStarted = "frames 320\n";
// Three pours win level 1: bottle 1 into 2, 0 into 1, then 0 into 2. Each wait lets a pour finish
// before the next tap, and the last one is longer so that the win can follow before the caller's
// `claim`.
constexpr const char* kWinLevelOne =
    "tap-bottle 1\ntap-bottle 2\nwait 2.5\ntap-bottle 0\ntap-bottle 1\nwait 2.5\ntap-bottle 0\ntap-bottle 2\nwait 3\n";

// Counts entries equal to the whole string, so "PlayRewardedAd:Withdraw" is not found inside a
// longer entry.
int Count(const nlohmann::json& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

bool Has(const nlohmann::json& list, const std::string& item) { return std::find(list.begin(), list.end(), item) != list.end(); }

TEST_F(DecantTest, AStandInAdShowsOverTheGameAndPaysOnlyWhenWatchedToItsEnd) {
  // The first ad is watched to its end: it lasts 1 second and the script waits 1.1. The second is
  // closed with Escape after 10 frames and a few key presses, and the wait of 1.5 seconds runs
  // past its full length, so a reward paid late would still show in the last dump.
  Outcome run = Decant(std::string(kStarted) +
                       "host-set ad.seconds 1\n"
                       "tap-node UIGame/Root/Bottom/AddBt\nframes 2\ndump\n"
                       "wait 1.1\ndump\n"
                       "tap-node UIGame/Root/Bottom/AddBt\nframes 10\nkey R\nframes 2\nkey R\nframes 2\n"
                       "key Escape\nwait 1.5\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
  const auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 3u);
  const std::size_t bottles = dumps[0]["bottles"].size();
  // One of the two frames has counted against the ad's second: 1 - 1/60 is 0.983.
  EXPECT_EQ(dumps[0]["hostAds"], nlohmann::json::parse(R"([{"kind":"Rewarded","placement":"Withdraw","secondsLeft":0.983}])"));
  EXPECT_EQ(Count(dumps[0]["host"], "PlayRewardedAd:Withdraw"), 1);
  EXPECT_EQ(Count(dumps[0]["host"], "Log_Upload:rewarded_show_Withdraw"), 1);
  // The answer is null in the dump until the ad ends, and nlohmann compares JSON null equal to
  // nullptr.
  EXPECT_EQ(dumps[0]["ads"].back()["answer"], nullptr) << "not paid while it plays";
  EXPECT_EQ(dumps[1]["bottles"].size(), bottles + 1) << "paid once watched";
  EXPECT_EQ(dumps[1]["hostAds"], nlohmann::json::array());
  EXPECT_EQ(dumps[1]["ads"].back()["answer"], true);
  // The count is still one above the start, from the first ad alone.
  EXPECT_EQ(dumps[2]["bottles"].size(), bottles + 1) << "closed early: nothing";
  EXPECT_EQ(dumps[2]["ads"].back()["answer"], nullptr);
  EXPECT_EQ(dumps[2]["hostAds"], nlohmann::json::array());
  // R normally presses the restart button, so a key that got through to the game would show here
  // or as an interstitial in the host's calls.
  EXPECT_EQ(dumps[2]["restartCount"], 0) << "the ad took the keys pressed while it showed";
  EXPECT_EQ(Count(dumps[2]["host"], "PlayInterstitialAd:Restart"), 0);
}

// The third showing of the win popup claims behind an ad: `claim` runs through the ad's 3 s.
TEST_F(DecantTest, AClaimPlaysThroughTheStandInAdItAskedFor) {
  // The first two showings are claimed to reach the third, whose reward is behind an ad. The two
  // dumps stand on either side of that last claim.
  Outcome run = Decant(std::string(kStarted) + "host-set ad.seconds 3\n" +
                       "open-view UIWin\nclaim\nframes 30\nopen-view UIWin\nclaim\nframes 30\n"
                       "open-view UIWin\nframes 20\ndump\nclaim\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
  const auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_TRUE(dumps[0]["rewards"]["UIWin"]["isAd"].get<bool>());
  EXPECT_FALSE(dumps[1]["rewards"]["UIWin"]["shown"].get<bool>());
  EXPECT_EQ(dumps[1]["ads"].back(), nlohmann::json::parse(R"({"request":"Rewarded:Win","answer":true})"));
  // The ad's 3 seconds at 60 frames each make 180 frames, so `claim` must have run the game on
  // until the ad was over.
  EXPECT_GE(dumps[1]["frame"].get<int>() - dumps[0]["frame"].get<int>(), 180);
}

TEST_F(DecantTest, WithNoRewardedAdReadyTheWaitViewShowsForASecondThenOneToast) {
  // The first dump comes after 30 frames, half a second into the wait view. One more second takes
  // the run to 1.5 seconds, when the view must have given way to the notice.
  Outcome run = Decant(std::string(kStarted) +
                       "host-set rewarded.ready false\n"
                       "tap-node UIGame/Root/Bottom/AddBt\nframes 30\ndump\nwait 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
  const auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_TRUE(Has(dumps[0]["views"], "UIAdLoading"));
  EXPECT_FALSE(Has(dumps[1]["views"], "UIAdLoading"));
  EXPECT_TRUE(Has(dumps[1]["views"], "UINotice"));
  EXPECT_EQ(Count(dumps[1]["host"], "Log_Upload:rewarded_show_failed_Withdraw"), 1);
  // The failed request is logged, but the host is never asked to play an ad.
  EXPECT_EQ(Count(dumps[1]["host"], "PlayRewardedAd:Withdraw"), 0);
  EXPECT_EQ(dumps[1]["bottles"].size(), dumps[0]["bottles"].size());
}

TEST_F(DecantTest, ThePlayedLevelsEventsAreJsonLinesInTheAnalyticsFile) {
  // Wins and claims level 1, asks for a bottle, then restarts twice, once by button and once by
  // key. The two restarts bring a single interstitial, so three events are expected in all.
  Outcome run = Decant(std::string(kStarted) + kWinLevelOne + "claim\nframes 60\n"
                       "tap-node UIGame/Root/Bottom/AddBt\nframes 2\n"
                       "tap-node UIGame/Root/Bottom/RestartBt\nframes 2\nkey R\nframes 2\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
  std::ifstream in(dir / "data" / "analytics.jsonl");
  std::vector<std::string> events;
  for (std::string line; std::getline(in, line);) {
    // A line that is not valid JSON makes parse() throw, which fails the test.
    const auto event = nlohmann::json::parse(line);
    ASSERT_TRUE(event.is_object()) << line;
    EXPECT_EQ(event.size(), 3u) << line;
    EXPECT_TRUE(event["time"].is_string()) << line;
    // The time differs from run to run, so only its type is checked and the method and value are
    // kept for the comparison.
    events.push_back(event["method"].get<std::string>() + " " + event["value"].get<std::string>());
  }
  EXPECT_EQ(events, (std::vector<std::string>{"Log_Upload Level_2", "Log_Upload rewarded_show_Withdraw",
                                              "Log_Upload inter_show_Restart"}));
}

TEST_F(DecantTest, TheScriptSendsHostMessagesAndAnUnknownOneIsOnlyLogged) {
  // The last message names a method the receiver lacks. The run must still end with status 0 and
  // be in the game scene.
  Outcome run = Decant(std::string(kStarted) + "host ReadyOpenAd 1\nhost sendArMessage hello there\nhost Launch now\ndump\n",
                       "--verbose");
  ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
  EXPECT_NE(run.err.find("从iOS接收到的消息：hello there"), std::string::npos) << "--verbose keeps the debug lines";
  EXPECT_NE(run.err.find("[error] the host message PlatformToGame.Launch: the receiver has no method \"Launch\""),
            std::string::npos);
  EXPECT_EQ(Dumps(run.out).at(0)["scene"], "Game");
}

TEST_F(DecantTest, AHostSettingOfTheWrongKindStopsTheRunNamingIt) {
  fs::create_directories(dir / "data");
  // Text where the setting needs another kind of value. It has to be in place before the program
  // starts, because the settings file is read at the start.
  std::ofstream(dir / "data" / "settings.json") << R"({"host.fillRate": "most"})";
  Outcome file = Decant("dump\n");
  EXPECT_EQ(file.status, 2);
  EXPECT_NE(file.err.find("\"host.fillRate\""), std::string::npos) << file.err;
  EXPECT_TRUE(file.out.empty()) << "stopped before anything ran";
  // With the bad file gone, the next refusal can only come from the script's own line.
  fs::remove(dir / "data" / "settings.json");
  Outcome script = Decant("host-set rewarded.ready maybe\n");
  EXPECT_EQ(script.status, 2);
  EXPECT_NE(script.err.find("\"rewarded.ready\""), std::string::npos) << script.err;
  // A setting name that does not exist is refused with the same status as a value of the wrong
  // kind.
  EXPECT_EQ(Decant("host-set nothing.here 1\n").status, 2);
}

// In a window (SDL's dummy video driver under CTest, real time), the settings file's ad length.
TEST_F(DecantTest, AWindowedClaimShowsTheStandInAdAndPaysWhenItCloses) {
  fs::create_directories(dir / "data");
  // The length is written as the text "1" and not as a number, and this form is accepted too.
  std::ofstream(dir / "data" / "settings.json") << R"({"host.ad.seconds": "1"})";
  // The last argument turns headless mode off. Loading is passed with a wait in seconds, as the
  // number of frames drawn in real time depends on the machine. The closing wait of 1.5 seconds
  // outlasts the ad's 1 second.
  Outcome run = Decant("wait 5.5\ntap-node UIGame/Root/Bottom/AddBt\nframes 3\ndump\nwait 1.5\ndump\n", "", false);
  ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
  const auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 2u);
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(dumps[0]["hostAds"].size(), 1u);
  EXPECT_EQ(dumps[0]["hostAds"][0]["kind"], "Rewarded");
  EXPECT_EQ(dumps[1]["hostAds"], nlohmann::json::array());
  EXPECT_EQ(dumps[1]["bottles"].size(), dumps[0]["bottles"].size() + 1);
}

}  // namespace

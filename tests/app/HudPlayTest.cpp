// The HUD and its popups played through the real program: every button reached by tap-node, the
// ad requests in the dump, and a damaged save shown sanely.
#include "DecantFixture.h"

#include "engine/core/App.h"
#include "engine/storage/SaveStore.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kPastLoading = "frames 320\n";  // the bar's 4 s, the wait and the fade

TEST_F(DecantTest, EveryHudButtonAnswersATapAndTheDumpRecordsTheAds) {
  // One run serves seven dumps, so each step starts from the state the step before left behind.
  // Popups are closed again before the next button is tapped, and opening or closing one is given
  // 20 frames where the dump that follows checks the settings view.
  Outcome run = Decant(std::string(kPastLoading) +
                       "dump\n"
                       "tap-node UIGame/Root/Bottom/AddBt\nframes 2\ndump\n"
                       "tap-bottle 0\ntap-bottle 4\nwait 2.5\n"
                       "tap-node UIGame/Root/Bottom/WithdrawBt\nframes 2\ndump\n"
                       "tap-node UIGame/Root/Bottom/RestartBt\nframes 2\n"
                       "key R\nframes 2\ndump\n"
                       "tap-node UIGame/Root/CashBt\nframes 2\ndump\n"
                       "tap-node UIExchange/Root/CloseBt\nframes 2\n"
                       "tap-node UIGame/Root/Top/SettingBt\nframes 20\ndump\n"
                       "tap-node UISetting/Root/Panel/CloseBt\nframes 20\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  const auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 7u);
  EXPECT_EQ(dumps[0]["views"], nlohmann::json::parse(R"(["UIGame"])"));
  // Five undos at the start of a board. The pour and undo below use one, and the restarts bring
  // the count back to 5.
  EXPECT_EQ(dumps[0]["withdrawCount"], 5);
  EXPECT_EQ(dumps[0]["restartCount"], 0);
  EXPECT_EQ(dumps[0]["curStep"], 0);
  EXPECT_EQ(dumps[0]["ads"], nlohmann::json::array());
  // An exact difference of one, so an ad that paid twice would fail here.
  EXPECT_EQ(dumps[1]["bottles"].size(), dumps[0]["bottles"].size() + 1) << "the granted ad adds a bottle";
  // The headless desktop host plays its stand-in ads in no time: the reward is paid a frame later.
  EXPECT_EQ(dumps[1]["ads"], nlohmann::json::parse(R"([{"request":"Rewarded:Withdraw","answer":true}])"));
  const auto& calls = dumps[1]["host"];
  EXPECT_NE(std::find(calls.begin(), calls.end(), "PlayRewardedAd:Withdraw"), calls.end());
  EXPECT_EQ(dumps[2]["withdrawCount"], 4);
  // The single pour was taken back, so nothing is left to undo.
  EXPECT_EQ(dumps[2]["undo"], 0);
  // The board was restarted twice, by tap and by key. The second dumpable result is an
  // interstitial and a count back at 0.
  EXPECT_EQ(dumps[3]["restartCount"], 0) << "the key presses the same button";
  EXPECT_EQ(dumps[3]["ads"].back(), nlohmann::json::parse(R"({"request":"Interstitial:Restart","answer":true})"));
  EXPECT_EQ(dumps[3]["host"].back(), "Log_Upload:inter_show_Restart");
  EXPECT_EQ(dumps[3]["withdrawCount"], 5) << "a new board";
  EXPECT_EQ(dumps[4]["views"], nlohmann::json::parse(R"(["UIGame","UIExchange"])")) << "the cash button opens the exchange";
  EXPECT_EQ(dumps[5]["views"], nlohmann::json::parse(R"(["UIGame","UISetting"])"));
  EXPECT_EQ(dumps[6]["views"], nlohmann::json::parse(R"(["UIGame"])"));
}

TEST_F(DecantTest, ADamagedSaveIsShownSanelyAndTheGamePlaysOn) {
  // One damaged save with what the HUD must show for it. `logged` tells whether an "[error] the
  // saved" line is expected, and `pour` has to fit the level that is really played, not the one
  // stored.
  struct Case {
    float cash;
    std::int32_t level, step;
    std::string cashText, levelText;
    bool logged;
    const char* pour;  // into an empty bottle of the level played
  };
  // The store itself reads a NaN back as nothing stored.
  const Case cases[] = {
      {std::numeric_limits<float>::quiet_NaN(), 1, 50, "$0", "Level 1", false, "tap-bottle 0\ntap-bottle 2\n"},
      {-1e9f, -4, -1, "$0", "Level 1", true, "tap-bottle 0\ntap-bottle 2\n"},
      {std::numeric_limits<float>::infinity(), 0, 2147483647, "$0", "Level 1", true, "tap-bottle 0\ntap-bottle 2\n"},
      {3.4e38f, 2, 100, "$1000000", "Level 2", true, "tap-bottle 0\ntap-bottle 4\n"},
  };
  // Every case plays a whole run of its own: write the save, start the program, pour once and
  // compare.
  for (const Case& c : cases) {
    // Clears what the previous case's run stored, so that only this case's three values are in the
    // save.
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    {
      // The inner scope closes the store before the program opens the same file. The locals go in
      // reverse order, so the store is gone before the App.
      engine::App app;
      std::string error;
      auto saves = engine::SaveStore::OpenFile(dir / "data" / engine::SaveStore::kFileName, error);
      ASSERT_NE(saves, nullptr) << error;
      saves->SetFloat("WaterCash", c.cash);
      saves->SetInt("WaterCurLevel", c.level);
      saves->SetInt("WaterCurStep", c.step);
    }
    Outcome run = Decant(std::string(kPastLoading) + "dump\n" + c.pour + "wait 2.5\ndump\n");
    // An ASSERT, since the dumps of a failed run cannot be indexed; it ends the remaining cases as
    // well.
    ASSERT_EQ(run.status, 0) << c.cash << run.err.substr(0, 2000);
    const auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    const auto& texts = dumps[0]["texts"]["UIGame"];
    // Negative and infinite cash shows as $0, while a finite amount that is far too large is held
    // at $1000000: 3.4e38 is close to the largest float.
    EXPECT_EQ(texts["UIGame/Root/Top/Cash/UIText"], c.cashText) << c.cash;
    // Levels 0 and -4 both show as Level 1.
    EXPECT_EQ(texts["UIGame/Root/LevelText"], c.levelText) << c.level;
    // Compares two booleans, so a missing error line fails the test just as an unexpected one
    // does. The NaN case expects none.
    EXPECT_EQ(run.err.find("[error] the saved") != std::string::npos, c.logged) << c.cash;
    EXPECT_EQ(dumps[1]["scene"], "Game");
    EXPECT_FALSE(dumps[1]["bottles"][2]["units"].empty()) << "the pour went on, " << dumps[1].dump();
  }
}

}  // namespace

#include "DecantFixture.h"

namespace {

// Past the loading view and the fade into the game.
constexpr const char* kStarted = "frames 320\n";
// The three pours that win the first shipped level, and the wait for the last one to end.
constexpr const char* kWinLevelOne =
    "tap-bottle 1\ntap-bottle 2\nwait 2.5\ntap-bottle 0\ntap-bottle 1\nwait 2.5\ntap-bottle 0\ntap-bottle 2\nwait 3\n";

TEST_F(DecantTest, AFreshPlayerWinsLevelOneClaimsTheFirstRewardAndPlaysOn) {
  // Three moments: the popup waiting for an answer, 14 frames after the claim with the coins in
  // flight, and 1.5 seconds later on the next board.
  Outcome run = Decant(std::string(kStarted) + kWinLevelOne + "dump\ntap-node UIWin/Root/AdBt\nframes 14\ndump\nwait 1.5\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  const auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 3u);
  const auto& won = dumps[0];
  EXPECT_EQ(won["views"].back(), "UIWin");
  EXPECT_FALSE(won["isFirstWin"].get<bool>());
  EXPECT_EQ(won["rewards"]["UIWin"]["reward"], 150);
  // The reward is counted in hundredths of a dollar, so 150 reads $1.5.
  EXPECT_EQ(won["texts"]["UIWin"]["UIWin/Root/Icon/RewardText"], "$1.5");
  const double boosted = won["rewards"]["UIWin"]["rewardAd"].get<double>();
  // The shipped table's bonus for level 2 is 1.0 to 1.5 times the base.
  EXPECT_GE(boosted, 300 - 1e-3);
  EXPECT_LE(boosted, 375 + 1e-3);
  // Nothing is paid while the popup is still open.
  EXPECT_EQ(won["cash"], 0);

  const auto& flying = dumps[1];
  EXPECT_EQ(flying["flying"], 10) << "the coins are on their way to the balance";
  // The balance already holds the full sum while the coins fly, so the flight is for show and does
  // not carry the money.
  EXPECT_NEAR(flying["cash"].get<double>(), boosted, 1e-3);

  const auto& next = dumps[2];
  EXPECT_EQ(next["level"], 2);
  EXPECT_TRUE(next["isFirstWin"].get<bool>());
  EXPECT_EQ(next["flying"], 0);
  EXPECT_EQ(next["undo"], 0) << "a fresh board";
  EXPECT_FALSE(next["bottles"].empty());
  EXPECT_EQ(std::find(next["views"].begin(), next["views"].end(), "UIWin"), next["views"].end());
}

TEST_F(DecantTest, TheNoticeCommandShowsAKeysTextForTwoSecondsAndFolds) {
  // The 2.3 seconds cover the two seconds of the text and a little more for the fold.
  Outcome run = Decant(std::string(kStarted) + "notice Notice_1\ndump\nwait 2.3\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  const auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["texts"]["UINotice"]["UINotice/Root/BackGround/ContentText"],
            "No ad is ready right now. Please try again in a moment.");
  EXPECT_EQ(std::find(dumps[1]["views"].begin(), dumps[1]["views"].end(), "UINotice"), dumps[1]["views"].end());
}

// Inputs faster than a board takes to load never leave a dump looking at a board without its
// bottles.
TEST_F(DecantTest, FastInputsNeverShowABoardWithoutItsBottles) {
  struct Case {
    const char* name;
    std::string script;
  };
  // F12 opens the developer panel, which enables the developer keys, and closes it again.
  const std::string started = std::string(kStarted) + "key F12\nframes 1\nkey F12\nframes 1\n";
  std::string keys;
  for (int i = 0; i < 20; ++i) keys += "key D\nframes 1\ndump\n";
  std::string both;
  for (int i = 0; i < 10; ++i) both += "key D\nframes 1\ndump\nkey A\ndump\nframes 1\ndump\n";
  const std::vector<Case> cases = {
      {"key D twenty times, a frame apart", started + keys},
      {"keys D and A in turn", started + both},
      {"a claim and a dump at once", started + kWinLevelOne + "claim\ndump\nkey D\nframes 1\ndump\n"},
  };
  for (const Case& c : cases) {
    Outcome run = Decant(c.script);
    ASSERT_EQ(run.status, 0) << c.name << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
    for (const auto& dump : Dumps(run.out)) EXPECT_FALSE(dump["bottles"].empty()) << c.name << " frame " << dump["frame"];
  }
}

}  // namespace

// The host's messages as the game takes them: the reward, the attribution (only "1" is
// non-organic), the app-open ad (only "1"), the free text; one receiver at a time, kept across
// scenes; and the attribution switch they update.
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/SaveStore.h"
#include "game/core/AF_Earn.h"
#include "game/core/GameModel.h"
#include "game/core/PlatformToGame.h"
#include "game/mgr/GameMgr.h"
#include "game/mgr/GameSetup.h"
#include "packages/common/model/BaseModelEvent.h"
#include "packages/platform/AdMgr.h"
#include "tests/support/FailOnEscapes.h"
#include "tests/support/GameHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::SendToGame;

// Each model event, with the attribution flag as the listener reads it then.
class Heard : public Common::BaseModelEvent {
 public:
  std::vector<std::string> events;
  void UpdateData(std::int32_t code) override {
    std::string event = std::to_string(code);
    // The flag is read while the event is being delivered, so "101/1" proves that the report was
    // stored before the event went out.
    if (code == 101) event += '/' + std::to_string(AF_Earn::Instance().AF_EarnSwitch());
    events.push_back(event);
  }
};

class PlatformToGameTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  testsupport::FailOnEscapes failOnEscapes{engine.GetApp()};
  Heard heard;
  // The listener joins after the first frame, so nothing raised during setup or start-up gets into
  // its events.
  PlatformToGameTest() {
    Game::Setup(engine);
    GameMgr::Init(false);
    engine::Node::Create(PlatformToGame::kReceiverName).AddComponent<PlatformToGame>();
    engine.Frame();
    GameModel::Instance().RegisterDataUpdate(&heard);
  }
  // Runs before the members are destroyed, so the engine and the listener both still exist when
  // the listener is taken off the list.
  ~PlatformToGameTest() override { GameModel::Instance().UnRegisterDataUpdate(&heard); }
  // The default of -1 keeps "never written" apart from a stored 0.
  std::int32_t Stored() { return engine.GetApp().Service<engine::SaveStore>().GetInt(AF_Earn::kSwitchKey, -1); }
};

TEST_F(PlatformToGameTest, AnyAttributionButOneIsOrganicAndTheFirstReportIsStoredForGood) {
  struct Case {
    std::string text;
    bool nonOrganic;
  };
  const Case cases[] = {{"0", false}, {"", false}, {"true", false}, {" 1", false}, {"1", true}};
  EXPECT_EQ(Stored(), -1);
  EXPECT_TRUE(AF_Earn::Instance().bSwitch()) << "with no report ever";
  for (const Case& c : cases) {
    // Without this reset the 1 stored by the previous case would remain, and with a stored 1 even
    // the report "0" makes Sw() true, as the end of the test shows.
    AF_Earn::Instance().SetAF_EarnSwitch(0);  // as on a device that never heard one
    SendToGame("UserType", c.text);
    engine.Frame();
    // Sw() follows the text of the report, while the stored flag becomes 1 for any text, even an
    // empty one. " 1" with a leading space is organic, so the text is compared as it stands,
    // without trimming.
    EXPECT_EQ(AF_Earn::Instance().Sw(), c.nonOrganic) << "\"" << c.text << "\"";
    EXPECT_EQ(Stored(), 1) << "\"" << c.text << "\"";
    EXPECT_TRUE(AF_Earn::Instance().bSwitch());
  }
  EXPECT_EQ(heard.events, (std::vector<std::string>(5, "101/1"))) << "event 101 after the model has the report";
  SendToGame("UserType", "0");
  engine.Frame();
  EXPECT_EQ(Stored(), 1) << "a second report leaves the flag at 1";
  EXPECT_TRUE(AF_Earn::Instance().Sw()) << "once stored, every report counts as known";
}

TEST_F(PlatformToGameTest, OnlyOneTellsThatTheAppOpenAdIsReady) {
  // "11" shows that the whole text has to match, not just its first character.
  for (const char* text : {"0", "", "true", "yes", "11"}) SendToGame("ReadyOpenAd", text);
  engine.Frame();
  EXPECT_TRUE(heard.events.empty());
  SendToGame("ReadyOpenAd", "1");
  engine.Frame();
  EXPECT_EQ(heard.events, (std::vector<std::string>{"102"}));
}

TEST_F(PlatformToGameTest, TheRewardPaysTheLastRewardedAdAskedForAndOtherTextIsOnlyLogged) {
  int paid = 0;
  // The callback adds 1 for a true result and 0 for a false one, so paid is 1 only if the reward
  // was confirmed exactly once.
  MarlPlatform::AdMgr::Instance().PlayRewardedAd({"Win", 1}, [&](bool ok) { paid += ok; });
  // Capturing starts after the ad was requested, so the lines found below come from the two host
  // messages.
  engine::LogCapture log;
  SendToGame("RewardAdSuccess", "Win");
  SendToGame("sendArMessage", "hello");
  engine.Frame();
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(log.Contains("Marl Win"));
  EXPECT_TRUE(log.Contains("从iOS接收到的消息：hello"));
}

TEST_F(PlatformToGameTest, AnUnknownMethodIsLoggedAndChangesNothing) {
  // Captures from Error level up, so ErrorCount() of 1 means the unknown name cost a single error
  // line.
  engine::LogCapture log(engine::LogLevel::Error);
  SendToGame("GrantEverything", "1");
  engine.Frame();
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(heard.events.empty());
  EXPECT_EQ(Stored(), -1);
}

TEST(PlatformToGameScenes, BothScenesBringAReceiverAndOnlyTheFirstLivesOn) {
  engine::Engine engine;
  Game::Setup(engine);
  engine.Scenes().LoadScene("Load");
  engine.Frames(2);
  PlatformToGame* first = PlatformToGame::Instance();
  ASSERT_NE(first, nullptr);
  // Game is loaded twice, so a receiver that came with either load and was not removed would raise
  // the count below above one.
  for (int i = 0; i < 2; ++i) {
    engine.Scenes().LoadScene("Game");
    engine.Frames(2);
  }
  EXPECT_EQ(PlatformToGame::Instance(), first);
  int receivers = 0;
  // Searches below every root, since a receiver need not sit on a root node itself.
  for (engine::Node* root : engine.Graph().Roots()) receivers += root->GetComponentsInChildren<PlatformToGame>().size();
  EXPECT_EQ(receivers, 1);
  EXPECT_TRUE(first->GetNode().KeptAcrossLoads());
}

}  // namespace

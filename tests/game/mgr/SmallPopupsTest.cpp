// The settings popup's switches and link, and the network-error popup's retry.
#include "engine/audio/AudioSystem.h"
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ServerMgr.h"
#include "game/mgr/GameSetup.h"
#include "game/tbl/TBL_Server.h"
#include "game/ui/UINetError.h"
#include "game/ui/UISetting.h"
#include "packages/common/audio/AudioMgr.h"
#include "packages/common/time/TimeMgr.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/resframe/UIMgr.h"
#include "tests/support/FailOnEscapes.h"
#include "tests/support/LocalServer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Common::AudioMgr;
using MarlResFrame::UI::UIMgr;

class SmallPopupsTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  testsupport::FailOnEscapes failOnEscapes{engine.GetApp()};
  // Loading Game directly skips the loading view. The two frames let the scene start, after which
  // its music is playing.
  void SetUp() override {
    Game::Setup(engine);
    engine.Scenes().LoadScene("Game");
    engine.Frames(2);
  }
  // Presses a button of the view by its node path, then runs one frame so that the effects of the
  // tap can be read. A missing node is reported and ends the helper, not the calling test.
  template <typename View>
  void Tap(const std::string& path) {
    engine::Node* node = UIMgr::GetUI<View>().ViewNode()->Find(path);
    ASSERT_NE(node, nullptr) << path;
    // The handler is called directly with a default event, so no pointer position or hit test
    // takes part.
    node->GetComponent<UIButton>()->OnPointerClick({});
    engine.Frame();
  }
  // A node under a hidden parent counts as not shown, and so does a missing one. The switch test
  // expects On and Off to be shown once each, so a wrong path would still fail there.
  bool Shown(const std::string& path) {
    engine::Node* node = UIMgr::GetUI<GameUI::UISetting>().ViewNode()->Find(path);
    return node && node->ActiveInHierarchy();
  }
  // The background music's players that play (a tap's click sound plays beside them).
  static std::size_t MusicPlaying() {
    std::size_t n = 0;
    for (const auto& playing : engine::audio::AudioSystem::Find()->NowPlaying()) n += playing.clip == "Music";
    return n;
  }
};

TEST_F(SmallPopupsTest, EachSwitchFlipsItsSettingAndItsLookAndTheMusicPausesAndPlaysAgain) {
  UIMgr::OpenUI<GameUI::UISetting>();
  // Gives the popup time to open before it is tapped.
  engine.Frames(20);
  ASSERT_EQ(MusicPlaying(), 1u);
  struct Switch {
    const char* name;
    // A function pointer, not a stored value, so the setting is read afresh after every tap.
    bool (*read)();
  };
  const Switch switches[] = {{"Music", &AudioMgr::orMusic}, {"Sound", &AudioMgr::orSound}, {"Vibrate", &AudioMgr::orVibrate}};
  for (const Switch& s : switches) {
    const std::string bt = std::string("Root/Panel/Layout/") + s.name + "/Bt";
    // The order relies on every setting starting switched on: the first tap turns it off and the
    // second turns it back on, which leaves the music playing for the later switches.
    for (bool expected : {false, true}) {
      Tap<GameUI::UISetting>(bt);
      EXPECT_EQ(s.read(), expected) << s.name;
      EXPECT_EQ(Shown(bt + "/On"), expected) << s.name;
      EXPECT_EQ(Shown(bt + "/Off"), !expected) << s.name;
      if (std::string(s.name) == "Music") {
        EXPECT_EQ(MusicPlaying(), expected ? 1u : 0u) << "after the switch went " << expected;
      }
    }
  }
}

TEST_F(SmallPopupsTest, TheLinkOpensOnlyAWebAddress) {
  struct Case {
    std::string url;
    bool opened;
  };
  const Case cases[] = {{"https://example.com/decant/privacy", true},
                        {"http://example.com/a?b=1", true},
                        {"file:///etc/passwd", false},
                        {"javascript:alert(1)", false},
                        {"https://example.com/a b", false},
                        {"", false}};
  UIMgr::OpenUI<GameUI::UISetting>();
  engine.Frames(20);
  for (const Case& c : cases) {
    // The address is changed while the popup is open, so it has to be looked up at the tap and not
    // when the popup opens.
    engine.GetApp().GetSettings().Set(TBL_Server::kLinkUrlSetting, c.url);
    // A new capture for each address keeps the error count to this one tap.
    engine::LogCapture log;
    Tap<GameUI::UISetting>("Root/Panel/UIText");
    EXPECT_EQ(log.Contains("open in the browser: " + c.url), c.opened && !c.url.empty()) << c.url;
    // A refused address must leave exactly one error, so a tap that silently does nothing fails as
    // well.
    EXPECT_EQ(log.ErrorCount(), c.opened ? 0 : 1) << c.url;
  }
}

TEST_F(SmallPopupsTest, RetryClosesTheNetworkErrorAndSyncsTheClock) {
  testsupport::LocalServer server;
  // The body ends in a newline, which reading the time has to accept.
  server.Answer("/", 200, "1700000000\n");
  engine.GetApp().GetSettings().Set(ServerMgr::kTimeUrlSetting, server.Url("/"));
  GameUI::UINetError& view = UIMgr::OpenUI<GameUI::UINetError>();
  engine.Frames(20);
  // The clock must be unsynced before the tap, or the wait below would pass without the retry
  // doing anything.
  ASSERT_FALSE(Common::TimeMgr::Instance().IsSynced());
  Tap<GameUI::UINetError>("Root/Panel/ReBt");
  // The answer comes from a server over a connection, so the number of frames it takes is not
  // fixed; frames run until the clock is synced.
  EXPECT_TRUE(testsupport::FramesUntil([this] { engine.Frame(); }, [] { return Common::TimeMgr::Instance().IsSynced(); }));
  EXPECT_FALSE(view.IsShow());
}

}  // namespace

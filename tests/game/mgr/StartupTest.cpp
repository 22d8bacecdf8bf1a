/*
 * Starts the game on real scenes and checks what start-up leaves behind: the active scene, the one
 * GameMgr, the music, the calls the host heard and the log. The fixture's cases load Load or Game,
 * run frames so that components can start, and then reload to show that one-time work is not
 * repeated. The cases outside the fixture build their own engine, because they need damaged
 * assets, a settings file or two apps in turn. Where Game::Setup is used, it comes after the
 * engine is built and before the first scene is loaded.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/boot/Engine.h"
#include "engine/core/LazyInstance.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SceneType.h"
#include "game/core/ServerMgr.h"
#include "game/mgr/GameMgr.h"
#include "game/mgr/GameSetup.h"
#include "game/water/BottleItem.h"
#include "game/water/LevelFile.h"
#include "packages/common/time/TimeMgr.h"
#include "packages/common/util/Utils.h"
#include "packages/platform/AB_Interstitial.h"
#include "host/RecordingHost.h"
#include "packages/common/audio/AudioMgr.h"
#include "tests/support/FailOnEscapes.h"
#include "tests/support/GameHost.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

class StartupTest : public ::testing::Test {
 protected:
  Engine engine;
  testsupport::FailOnEscapes failOnEscapes{engine.GetApp()};
  void SetUp() override { Game::Setup(engine); }
  // Counts through the whole scene graph, because GameMgr::Instance() gives one object and could
  // not reveal a second.
  std::size_t GameMgrCount() {
    std::size_t n = 0;
    for (Node* root : engine.Graph().Roots()) n += root->GetComponentsInChildren<GameMgr>().size();
    return n;
  }
};

TEST_F(StartupTest, EverySceneTypeNamesASceneThatLoadsAndReadsBackAsItself) {
  int types = 0;
  // The loop stops at the first value without a name, so the scene types must run from 0 without
  // gaps.
  for (int value = 0; !SceneTypeName(static_cast<SceneType>(value)).empty(); ++value, ++types) {
    const auto type = static_cast<SceneType>(value);
    const std::string name(SceneTypeName(type));
    LogCapture log(LogLevel::Error);
    engine.Scenes().LoadScene(name);
    engine.Frame();
    EXPECT_EQ(log.ErrorCount(), 0) << name;  // a missing or damaged scene opens empty with an error
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), name);
    EXPECT_FALSE(engine.Graph().Roots().empty()) << name;
    EXPECT_EQ(SceneTypeFromName(engine.Scenes().ActiveSceneName()), type);
  }
  // Catches a loop that ended early; a new scene type has to raise this number.
  EXPECT_EQ(types, 2);
  EXPECT_EQ(SceneTypeFromName("game"), std::nullopt);  // names are exact
}

TEST_F(StartupTest, LoadSceneInitialisesOnceAndMovesOnToTheGame) {
  EXPECT_FALSE(GameMgr::IsInit());
  engine.Scenes().LoadScene("Load");
  engine.Frame();
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Load");
  // Without signals the bar takes about 240 of these frames, which leaves some 60 for the rest.
  engine.Frames(300);  // the loading bar, the wait before the fade and its first half
  EXPECT_TRUE(GameMgr::IsInit());
  EXPECT_EQ(engine.GetApp().GetTime().TargetFrameRate(), 60);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Game");
  ASSERT_NE(GameMgr::Instance(), nullptr);
}

TEST_F(StartupTest, ReloadingTheGameLeavesExactlyOneGameMgr) {
  engine.Scenes().LoadScene("Game");
  engine.Frames(2);
  // Kept from before the reloads, so that the check below can tell the surviving object from a
  // replacement.
  GameMgr* first = GameMgr::Instance();
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 3; ++i) {
    engine.Scenes().LoadScene("Game");
    engine.Frames(2);
  }
  // The same pointer shows that the first GameMgr stayed the current one; the count shows that no
  // extra copy was left in the graph beside it.
  EXPECT_EQ(GameMgr::Instance(), first);
  EXPECT_EQ(GameMgrCount(), 1u);
  EXPECT_TRUE(first->GetNode().KeptAcrossLoads());
}

TEST_F(StartupTest, TheGameSceneStartsTheLoopedMusicOnceAndReloadsLeaveItPlaying) {
  engine.Scenes().LoadScene("Game");
  engine.Frames(2);
  auto playing = audio::AudioSystem::Find()->NowPlaying();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0].clip, "Music");
  EXPECT_TRUE(playing[0].loop);
  Node* host = engine.Graph().FindRoot("AudioMgr");
  ASSERT_NE(host, nullptr);
  // The component's address is remembered: if a reload rebuilt the player, the comparison at the
  // end would differ even though one clip was still playing.
  audio::AudioSource* music = host->GetComponent<audio::AudioSource>();
  engine.Frames(120);
  engine.Scenes().LoadScene("Game");
  engine.Frames(2);
  EXPECT_EQ(audio::AudioSystem::Find()->NowPlaying().size(), 1u);
  EXPECT_EQ(engine.Graph().FindRoot("AudioMgr")->GetComponent<audio::AudioSource>(), music)
      << "the music plays on across the reload, on its one player";
}

// The host hears EnterApp as the loading scene starts, EnterGame when the bar is full and
// GameInitEnd once a process, however often the game scene reloads; after EnterApp no debug line
// is written (a win's vibration still reaches the host).
TEST_F(StartupTest, TheHostHearsTheStartOnceAndDebugLinesStopAfterEnterApp) {
  // Two captures overlap. This one starts before the scene loads and so sees the lines written
  // ahead of EnterApp; the later one starts after it and must hold no debug line at all.
  engine::LogCapture log;
  engine.Scenes().LoadScene("Load");
  // EnterApp is sent when the scene's entry component starts, so these frames must run before the
  // second capture is opened.
  engine.Frames(2);
  engine::LogCapture after;
  // Called while debug lines are off: the host must still record the vibration, while its log line
  // must be missing.
  Common::AudioMgr::Vibrate(150);
  engine.Frames(300);
  // With the arrival from the loading view, the game scene starts four times in this test, yet
  // GameInitEnd is expected once.
  for (int i = 0; i < 3; ++i) {
    engine.Scenes().LoadScene("Game");
    engine.Frames(2);
  }
  host::RecordingHost& recording = testsupport::GameHost();
  EXPECT_EQ(recording.Count("EnterApp"), 1);
  EXPECT_EQ(recording.Count("EnterGame"), 1);
  EXPECT_EQ(recording.Count("GameInitEnd"), 1);
  EXPECT_EQ(recording.Count("Vibrate:150"), 1);
  EXPECT_TRUE(log.Contains("init")) << "written before EnterApp";
  EXPECT_FALSE(log.Contains("Vibrate ")) << "switched off after EnterApp";
  for (const auto& line : after.Lines()) EXPECT_NE(line.level, engine::LogLevel::Debug) << line.text;
}

TEST_F(StartupTest, InitLoadsThePacingOnceAndTheLoadingSceneStartsTheTimeSync) {
  testsupport::LocalServer server;
  server.Answer("/", 200, "1700000000\n");
  // Must be set before the loading scene, which starts the time request.
  engine.GetApp().GetSettings().Set(ServerMgr::kTimeUrlSetting, server.Url("/"));
  LogCapture log;
  // Peek looks without creating. Instance() is used only after the later Peek has shown that
  // start-up made the object, otherwise the test itself could create it.
  EXPECT_EQ(LazyInstance<MarlPlatform::AB_Interstitial>::Peek(), nullptr);
  engine.Scenes().LoadScene("Load");
  ASSERT_TRUE(
      testsupport::FramesUntil([this] { engine.Frame(); }, [] { return Common::TimeMgr::Instance().IsSynced(); }));
  // Extra frames and two reloads give a second request or a second loading the chance to show up
  // in the counts below.
  engine.Frames(60);
  for (int i = 0; i < 2; ++i) {
    engine.Scenes().LoadScene("Game");
    engine.Frames(2);
  }
  ASSERT_NE(LazyInstance<MarlPlatform::AB_Interstitial>::Peek(), nullptr);
  EXPECT_EQ(MarlPlatform::AB_Interstitial::Instance().GetDic().size(), 3u);
  int inits = 0;
  // Each comparison adds 0 or 1, and only a line that is exactly "init" counts.
  for (const auto& line : log.Lines()) inits += line.text == "init";
  EXPECT_EQ(inits, 2);  // created, then initialised by the start-up: loaded once
  EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace

// A loading view that cannot be shown (its template gone, or the whole UI bundle unusable) strands
// nobody on the loading scene: it is logged, and the game goes on to the board.
TEST(StartupWithoutLoadingView, IsLoggedAndTheGameGoesOnToTheBoard) {
  struct Case {
    const char* name;
    const char* loadMode;
    std::filesystem::path damaged;  // made a file of garbage, or removed when it is empty
  };
  for (const Case& c : {Case{"no UILoad template", "Resources", "resources/UI/UILoad.json"},
                        Case{"an unusable UI bundle", "StreamingAssets", "StreamingAssets/Android/res/ui"}}) {
    testsupport::TempDir tmp;
    const std::filesystem::path assets = tmp.Path() / "assets";
    // The damage is done to a copy in a temporary folder, so the source assets stay whole. The
    // folder is declared before the engine and so outlives it.
    std::filesystem::copy(DECANT_SOURCE_DIR "/assets", assets, std::filesystem::copy_options::recursive);
    // The load mode decides the damage: the Resources case loses its template file, while the
    // other has its bundle overwritten with text that is no bundle.
    if (c.loadMode == std::string("Resources"))
      std::filesystem::remove(assets / c.damaged);
    else
      std::ofstream(assets / c.damaged, std::ios::trunc) << "<html>not a bundle</html>";
    Engine engine{EngineOptions{{}, assets}};
    Game::Setup(engine);
    engine.GetApp().GetSettings().Set("loadMode", c.loadMode);
    LogCapture log;
    engine.Scenes().LoadScene("Load");
    // Half of the 240 or so frames the bar needs, so reaching Game by now shows that the loading
    // view was skipped and not waited for.
    engine.Frames(120);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Game") << c.name;
    EXPECT_TRUE(log.Contains("the loading view UILoad cannot be shown", LogLevel::Error)) << c.name;
    // The scene's name alone would also match an empty scene, so bottles are counted to show that
    // a board was built.
    std::size_t bottles = 0;
    for (Node* root : engine.Graph().Roots()) bottles += root->GetComponentsInChildren<Water::BottleItem>().size();
    EXPECT_GT(bottles, 0u) << c.name << ": the board is built";
  }
}

TEST(StartupSettings, SetupRegistersTheKeysTheGameReadsAndASettingsFileStillWins) {
  testsupport::TempDir dir;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // engine is built on the folder.
  std::ofstream(dir.Path() / "settings.json") << R"({"levelKey": "abcdefgh"})";
  EngineOptions options;
  options.app.dataDir = dir.Path();
  Engine engine(std::move(options));
  // Before Setup the key is unknown and Get returns the fallback it was given, which shows that
  // the later value comes from Setup.
  EXPECT_EQ(engine.GetApp().GetSettings().Get("tableKey", "none"), "none");
  Game::Setup(engine);
  EXPECT_EQ(Common::Utils::TableKey(), "tqmwz");
  // The value from the file must hold even though Setup ran after the engine was built.
  EXPECT_EQ(Water::LevelFile::Key(engine.GetApp().GetSettings()), "abcdefgh");
}

TEST(StartupFresh, InitHoldsForTheAppAndAFreshAppBeginsWithout) {
  {
    // The inner scope destroys the first engine before the second is built. The initialised state
    // has to end with its app, and calling Init a second time must leave it set.
    Engine engine;
    GameMgr::Init(false);
    GameMgr::Init(true);
    EXPECT_TRUE(GameMgr::IsInit());
  }
  Engine engine;
  EXPECT_FALSE(GameMgr::IsInit());
}

/*
 * Checks that AppFaceMgr serves as the game's implementation of three package interfaces: Common,
 * MarlPlatform and Exchange. Init has to run first; after it each package's Instance() leads to
 * the one AppFaceMgr object, while Self() still reaches the holder's own default behaviour. The
 * tests call through the packages or the manager and look for the effect at the far end: saved
 * progress, recorded host calls, web answers, playing clips or table texts. The last test skips
 * the fixture and lets the loading scene do the plugging in.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/SceneManager.h"
#include "game/core/AdRecord.h"
#include "game/core/GamePrefs.h"
#include "game/mgr/AppFaceMgr.h"
#include "game/mgr/GameSetup.h"
#include "game/tbl/TBL_Server.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/audio/AudioMgr.h"
#include "packages/common/util/CommonSettings.h"
#include "packages/common/language/LanguageMgr.h"
#include "packages/common/audio/TBL_Audio.h"
#include "packages/exchange/AppFace.h"
#include "host/RecordingHost.h"
#include "packages/platform/AdMgr.h"
#include "packages/platform/AppFace.h"
#include "packages/platform/GameToPlatform.h"
#include "packages/resframe/ResMgr.h"
#include "tests/support/LocalServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The settings are registered before Init, and no scene is loaded, so each test starts with just
// an engine and the plugged-in manager.
class AppFaceMgrTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  void SetUp() override {
    Common::RegisterCommonSettings(engine.GetApp().GetSettings());
    AppFaceMgr::Instance().Init();
  }
};

TEST_F(AppFaceMgrTest, InitPlugsTheGameIntoAllThreeHolders) {
  // AppFaceMgr derives from three interfaces, whose parts can lie at different addresses inside
  // the object. The casts pick the matching part, so equal addresses mean the same object.
  EXPECT_EQ(&Common::AppFace::Instance(), static_cast<Common::IAppFace*>(&AppFaceMgr::Instance()));
  EXPECT_EQ(&MarlPlatform::AppFace::Instance(), static_cast<MarlPlatform::IAppFace*>(&AppFaceMgr::Instance()));
  EXPECT_EQ(&Exchange::AppFace::Instance(), static_cast<Exchange::IAppFace*>(&AppFaceMgr::Instance()));
}

TEST_F(AppFaceMgrTest, BalancesWrittenThroughTheExchangeAreTheSavedProgress) {
  Exchange::AppFace::Instance().SetCashValue(250.5f);
  EXPECT_EQ(GamePrefs::Instance().Cash(), 250.5f);
  EXPECT_EQ(AppFaceMgr::Instance().CashValue(), 250.5f);
  Exchange::AppFace::Instance().SetCardValue(3);
  Exchange::AppFace::Instance().SetGoodsValue(12);
  EXPECT_EQ(GamePrefs::Instance().Card(), 3.f);
  EXPECT_EQ(GamePrefs::Instance().Goods(), 12.f);
  GamePrefs::Instance().SetCurLevel(17);
  EXPECT_EQ(Exchange::AppFace::Instance().TaskValue(), 17);
  // Instance() wrote to the saved progress, while Self() is the holder itself, whose own field
  // stays at 0.
  EXPECT_EQ(Exchange::AppFace::Self().cashValue, 0.f) << "the holder's own value is left alone";
}

// Ads go to the ad manager (the interstitial with the current level), vibration, analytics and the
// country to the host; a rewarded ad pays only once the host confirms it.
TEST_F(AppFaceMgrTest, RoutesReachTheAdManagerAndTheHost) {
  // The recording host stands in for the native side. Its answers are set before the first call,
  // because the rewarded ad asks IsReadyRewardedAd before it plays.
  host::RecordingHost& recording = host::RecordingHost::Install(engine.GetApp(), MarlPlatform::GameToPlatform::kHostClass);
  recording.Answer("IsReadyRewardedAd", true);
  recording.Answer("PlayInterstitialAd", true);
  recording.Answer("GetCountryCode", std::string("DE"));
  GamePrefs::Instance().SetCurLevel(7);
  AppFaceMgr& face = AppFaceMgr::Instance();
  int granted = 0;
  EXPECT_TRUE(face.PlayRewardedAd(MarlPlatform::AdRewardedType::Withdraw, [&](bool ok) { granted += ok; }));
  EXPECT_EQ(granted, 0) << "nothing is paid before the host confirms";
  // Plays the part of the host's confirmation, which is what releases the callback; granted goes
  // from 0 to 1 here.
  MarlPlatform::AdMgr::Instance().RewardAdSuccess();
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(face.PlayInterstitialAd(MarlPlatform::AdInterstitialType::Restart));
  face.Vibrate(150);
  face.Log_Upload("Level", "7");
  face.LogOnly_Upload("Tutorial");
  EXPECT_EQ(face.GetCountryCode(), "DE");
  EXPECT_EQ(Exchange::AppFace::Instance().GetCountryCode(), "DE");
  // The order is part of the check: readiness is asked before the rewarded ad plays, and each ad's
  // show event is uploaded after the play call. Key and value are joined by an underscore, so
  // "Level" and "7" become "Level_7". GetCountryCode was called twice above but reaches the host
  // once.
  EXPECT_EQ(recording.Calls(),
            (std::vector<std::string>{"IsReadyRewardedAd", "PlayRewardedAd:Withdraw", "Log_Upload:rewarded_show_Withdraw",
                                      "PlayInterstitialAd:Restart", "Log_Upload:inter_show_Restart", "Vibrate:150",
                                      "Log_Upload:Level_7", "LogOnly_Upload:Tutorial", "GetCountryCode"}));
  std::vector<std::string> ads;
  // The answer is optional, so it is tested for presence before its value; a missing and a false
  // answer both print "?".
  for (const auto& entry : AdRecord::Instance().Entries()) ads.push_back(entry.request + "=" + (entry.answer && *entry.answer ? "yes" : "?"));
  EXPECT_EQ(ads, (std::vector<std::string>{"Rewarded:Withdraw=yes", "Interstitial:Restart=yes"}));
}

TEST_F(AppFaceMgrTest, ResourcesGoThroughTheLoaderInItsMode) {
  auto server = Common::AppFace::Instance().LoadAb<engine::resources::TextAsset>("Table", "TBL_Server");
  ASSERT_TRUE(server);
  // The same load is repeated in the other mode, so only the load type can explain the different
  // result.
  MarlResFrame::Mgr::ResMgr::SetLoadType(MarlResFrame::Mgr::LoadType::Editor_Res);
  EXPECT_FALSE(Common::AppFace::Instance().LoadAb<engine::resources::TextAsset>("Table", "TBL_Server"))
      << "the loader answers nothing where the holder would have thrown";
  EXPECT_FALSE(AppFaceMgr::Instance().LoadAbGooods_Sprite("ExchangeImg", "CsIcon"));
}

TEST_F(AppFaceMgrTest, WebGetsGoToTheWebServiceWhereTheHoldersPromiseNeverAnswers) {
  testsupport::LocalServer server;
  server.Answer("/hello", 200, "world");
  server.Answer("/ab/AB_2", 200, "pacing");
  // Set before GetAB is called, which builds its address from this setting and the name.
  engine.GetApp().GetSettings().Set("abUrl", server.Url("/ab/"));
  std::vector<std::pair<bool, std::string>> heard;
  auto keep = [&](bool ok, const std::string& text) { heard.emplace_back(ok, text); };
  Common::AppFace::Instance().GetWeb(server.Url("/hello"))->Then(keep);
  AppFaceMgr::Instance().GetAB("AB_2")->Then(keep);
  // Self() bypasses the plugged-in manager, so this promise comes from the holder and must add
  // nothing to heard.
  Common::AppFace::Self().GetWeb(server.Url("/hello"))->Then(keep);
  EXPECT_TRUE(testsupport::FramesUntil([this] { engine.Frame(); }, [&] { return heard.size() >= 2; }));
  // The wait ends at two answers; the extra frames give a third one, or a repeat, the chance to
  // show up.
  engine.Frames(5);
  // The two requests may finish in either order, so the answers are sorted before comparing:
  // "pacing" comes before "world".
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::pair<bool, std::string>>{{true, "pacing"}, {true, "world"}}))
      << "both answered once, the holder's never";
}

TEST_F(AppFaceMgrTest, ClicksFromEveryPackagePlayThroughTheAudioManager) {
  Common::AppFace::Instance().PlayClickAuio(4);
  Exchange::AppFace::Instance().PlayClickAuio(4);
  MarlPlatform::AppFace::Instance().PlayClickAuio(4);
  AppFaceMgr::Instance().PlayAuio(5);
  std::vector<std::string> playing;
  for (const auto& p : engine::audio::AudioSystem::Find()->NowPlaying()) playing.push_back(p.clip);
  // Id 4 plays "Click" and id 5 "Win". Three clicks leave one entry because a new click restarts
  // the same player.
  EXPECT_EQ(playing, (std::vector<std::string>{"Click", "Win"})) << "one click player, started over";
  // Clips still playing are stopped first, so an empty list afterwards means that the muted click
  // did not start.
  Common::AudioMgr::StopAllSound();
  Common::AudioMgr::SetOrSound(false);
  Common::AppFace::Instance().PlayClickAuio(4);
  EXPECT_TRUE(engine::audio::AudioSystem::Find()->NowPlaying().empty());
}

TEST_F(AppFaceMgrTest, TextsAndAmountsComeFromTheShippedTables) {
  AppFaceMgr& face = AppFaceMgr::Instance();
  EXPECT_EQ(face.GetLanguage("Win_1"), "Level Complete!");
  // The values fill the text's placeholders in order: "17" is the level and "$10" the amount.
  EXPECT_EQ(face.GetLanguage_Exchange("Other_2", {"17", "$10"}), "Reach level 17 to cash out $10!");
  EXPECT_EQ(Exchange::AppFace::Instance().GetLanguage_Exchange("Other_1"), "Levels");
  EXPECT_EQ(face.GetLanguageKey(), 1);
  EXPECT_EQ(Common::LanguageMgr::Instance().GetLanguage("Win_1"), "Level Complete!");
  // Amounts are in hundredths, and trailing zeros are dropped: 150 gives "$1.5" and 1000 gives
  // "$10".
  EXPECT_EQ(face.GetCurrencyValue(150), "$1.5");
  EXPECT_EQ(Exchange::AppFace::Instance().GetCurrencyValue(1000), "$10");
}

TEST(AppFaceMgrStartup, TheLoadingSceneSetsTheModePlugsTheGameInAndLoadsTheTables) {
  engine::Engine engine;
  Game::Setup(engine);
  engine::LogCapture log;
  engine.Scenes().LoadScene("Load");
  engine.Frames(2);
  EXPECT_TRUE(MarlResFrame::Mgr::ResMgr::IsInit());
  EXPECT_EQ(MarlResFrame::Mgr::ResMgr::GetLoadType(), MarlResFrame::Mgr::LoadType::Resources);
  EXPECT_EQ(&Exchange::AppFace::Instance(), static_cast<Exchange::IAppFace*>(&AppFaceMgr::Instance()));
  // Asked before the first TBL_Server::Instance() in this test, so that call cannot be what loaded
  // the table.
  EXPECT_NE(engine::LazyInstance<TBL_Server>::Peek(), nullptr) << "loaded at start-up";
  EXPECT_EQ(TBL_Server::Instance().GetDic().Count(), 3u);
  EXPECT_EQ(Common::Table::TBL_Audio::Instance().GetData(3)->name, "Music");
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace

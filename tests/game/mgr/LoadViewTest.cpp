// The loading view: its curve, the start-up signals, the entry into the game and its closing.
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "game/core/AF_Earn.h"
#include "game/core/GameModel.h"
#include "game/mgr/GameSetup.h"
#include "game/ui/UILoad.h"
#include "packages/common/widgets/UITextPro.h"
#include "packages/resframe/UIMgr.h"
#include "tests/support/FailOnEscapes.h"
#include "tests/support/GameHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using GameUI::UILoad;
using MarlResFrame::UI::UIMgr;

// Signals reach the view only through the model's DataUpdate, so the tests send codes the same way
// instead of calling the view's handlers.
void Raise(GameModelEvent code) { GameModel::Instance().DataUpdate(static_cast<std::int32_t>(code)); }

// The engine is declared before the escape watcher because the watcher is built from the engine's
// app; members are destroyed in reverse, so the watcher also goes first.
class LoadViewTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  testsupport::FailOnEscapes failOnEscapes{engine.GetApp()};
  void SetUp() override { Game::Setup(engine); }

  // A failed ASSERT returns from this helper only, not from the test that called it, which would
  // carry on without an open view.
  void OpenLoadScene() {
    engine.Scenes().LoadScene("Load");
    engine.Frames(2);  // the scene, then its entry component's start
    ASSERT_TRUE(View().IsShow());
  }
  UILoad& View() { return UIMgr::GetUI<UILoad>(); }
  // Both readers dereference what Find and GetComponent return, so the view must be open and its
  // template must keep these node paths.
  std::string Percent() { return View().ViewNode()->Find("Root/Fill/Text")->GetComponent<UITextPro>()->GetText(); }
  float Fill() { return View().ViewNode()->Find("Root/Fill/FillImg")->GetComponent<engine::ui::Image>()->fillAmount; }
};

// One engine a case, each with its own start.
TEST(LoadViewCurveTest, TheBarFillsOnItsCurveAndTheSignalsOnlySpeedItWhenTheAppOpenAdIsReady) {
  struct Case {
    const char* name;
    std::function<void(int frame)> signal;  // run before each frame from the first
    int firstFull, lastFull;                // the frame (60 a second, from the view's first) that shows 100%
  };
  const Case cases[] = {
      {"no signals", [](int) {}, 240, 242},
      {"other codes", [](int frame) {
         if (frame == 30) {
           Raise(GameModelEvent::GoodsValue);
           Raise(GameModelEvent::RefreshCashTask);
           Raise(GameModelEvent::RefreshStepRewardType);
         }
       }, 240, 242},
      {"time and attribution", [](int frame) {
         // The time and attribution signals leave the full bar in the same 240 to 242 window as no
         // signal at all.
         if (frame == 30) Raise(GameModelEvent::Get_Time);
         if (frame == 40) Raise(GameModelEvent::AF_Msg);
       }, 240, 242},
      // From 1 s on the speed grows by 1 a half-second: full at about 3 s.
      {"app-open ad at 1 s", [](int frame) {
         if (frame == 60) Raise(GameModelEvent::Ready_OpenAd);
       }, 178, 184},
  };
  for (const Case& c : cases) {
    // The checks for 0 and then 1 EnterGame below need every case to begin with no calls recorded.
    engine::Engine fresh;
    Game::Setup(fresh);
    fresh.Scenes().LoadScene("Load");
    fresh.Frames(2);
    UILoad& view = UIMgr::GetUI<UILoad>();
    auto percent = [&] { return view.ViewNode()->Find("Root/Fill/Text")->GetComponent<UITextPro>()->GetText(); };
    // The counter goes up after each Frame(), so on exit it is one more than the frames run in
    // this loop. The cap of 400 ends the loop for a bar that never fills, and the lastFull check
    // then reports it.
    int frame = 1;
    for (; frame < 400 && percent() != "100%"; ++frame) {
      c.signal(frame);
      EXPECT_FALSE(view.IsLoadEnd()) << c.name;
      fresh.Frame();
    }
    EXPECT_GE(frame, c.firstFull) << c.name;
    EXPECT_LE(frame, c.lastFull) << c.name;
    EXPECT_FALSE(view.IsLoadEnd()) << c.name << ": the entry step waits for the next frame";
    EXPECT_EQ(testsupport::GameHost().Count("EnterGame"), 0) << c.name;
    fresh.Frame();
    EXPECT_TRUE(view.IsLoadEnd()) << c.name;
    EXPECT_EQ(testsupport::GameHost().Count("EnterGame"), 1) << c.name;
  }
}

TEST_F(LoadViewTest, AVeryLongFrameShowsAHundredPercentAndEntersOnTheNext) {
  OpenLoadScene();
  // One oversized step carries the progress past 1 at once. The entry step still waits for the
  // frame after the one that shows 100%.
  engine.Frame(12);
  EXPECT_EQ(Percent(), "100%");
  EXPECT_GT(View().Progress(), 1.f);
  // Only the text is held at 100%: the fill image is given the raw progress, even above 1.
  EXPECT_FLOAT_EQ(Fill(), View().Progress());
  EXPECT_FALSE(View().IsLoadEnd());
  engine.Frame();
  EXPECT_TRUE(View().IsLoadEnd());
}

TEST_F(LoadViewTest, AnAttributionKnownFromAnEarlierRunIsHeardAtShow) {
  // The switch has to be stored before the view opens, since the view looks for it while it is
  // being shown; the log capture starts before that too.
  engine.GetApp().Service<engine::SaveStore>().SetInt(AF_Earn::kSwitchKey, 1);
  engine::LogCapture log;
  OpenLoadScene();
  EXPECT_TRUE(log.Contains("GetAF"));
}

TEST_F(LoadViewTest, TheViewEntersTheGameWithTheFadeAndClosesBehindIt) {
  OpenLoadScene();
  // The curve test allows at most 241 frames until the text reads 100%, and the entry step takes
  // one more: 242.
  engine.Frames(242);
  ASSERT_TRUE(View().IsLoadEnd());
  // Heard after the bar is full, the time signal asks again; the fade runs only once.
  Raise(GameModelEvent::Get_Time);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Load");
  // These frames cover the fade, the change of scene and the closing of the view.
  engine.Frames(60);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Game");
  EXPECT_FALSE(View().IsShow());
  EXPECT_EQ(testsupport::GameHost().Calls(),
            (std::vector<std::string>{"GetCountryCode", "EnterApp", "EnterGame", "EnterGame", "GameInitEnd"}))
      << "the currency table's country at start-up, then the entry twice and the game's start once";
  // Closed, it no longer listens.
  const float acc = View().Acc1();
  // This is the signal that speeds up the bar in the curve test, so a view still listening would
  // be expected to change its Acc1 here.
  Raise(GameModelEvent::Ready_OpenAd);
  EXPECT_EQ(View().Acc1(), acc);
}

}  // namespace

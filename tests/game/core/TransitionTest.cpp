/*
 * Runs Transition::LoadScene frame by frame on an engine holding two scenes of one root each, and
 * reads back the cover's opacity, the active scene and the roots in the graph. A call puts up a
 * "Transition" root with a "Cover" image at once; later frames fade it, switch the scene and take
 * the root down. The static Transition::canvasObject tells the tests whether a transition is still
 * running, so RunToEnd polls it instead of relying on a fixed frame count.
 */
#include "game/core/Transition.h"

#include "engine/boot/Engine.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace engine;
using nlohmann::json;

namespace {

class TransitionTest : public ::testing::Test {
 protected:
  Engine engine;
  void SetUp() override {
    engine.Scenes().AddScene("Load", json::parse(R"({"roots": [{"name": "LoadRoot"}]})"));
    engine.Scenes().AddScene("Game", json::parse(R"({"roots": [{"name": "GameRoot"}]})"));
    engine.Scenes().LoadScene("Load");
    engine.Frame();
  }
  // The cover's opacity, or -1 without a running transition.
  float CoverAlpha() const {
    Node* transition = engine::SceneGraph::Current().FindRoot("Transition");
    Node* cover = transition ? transition->Find("Cover") : nullptr;
    return cover ? cover->GetComponent<ui::Image>()->color.a : -1;
  }
  int TransitionRoots() {
    int count = 0;
    // A root marked for destruction can still be in the list, so it is left out of the count.
    for (Node* root : engine.Graph().Roots())
      if (root->Name() == "Transition" && !root->MarkedForDestroy()) ++count;
    return count;
  }
  // Frames until the transition has ended (at most `limit`).
  int RunToEnd(int limit = 300) {
    int frames = 0;
    // The limit turns a transition that does not end into a failed check instead of a hang; 300
    // frames are 5 s at 60 per second.
    while (Transition::canvasObject && frames < limit) {
      engine.Frame();
      ++frames;
    }
    // One uncounted frame lets the destroyed root leave the graph before a test looks for it.
    engine.Frame();
    return frames;
  }
};

TEST_F(TransitionTest, FadesOutLoadsBehindTheBlackCoverAndFadesBackIn) {
  int calls = 0;
  float alphaAtLoad = -1;
  bool gameActiveAtLoad = true;
  auto inLoad = [&] {
    // Opacity and active scene are sampled inside the callback because both have changed again by
    // the time the transition ends.
    ++calls;
    alphaAtLoad = CoverAlpha();
    gameActiveAtLoad = engine.Scenes().ActiveSceneName() == "Game";
  };
  Transition::LoadScene(SceneType::Game, inLoad, 0.5f, true);
  Transition::LoadScene(SceneType::Game, inLoad, 0.5f, true);  // ignored while the first runs
  EXPECT_EQ(TransitionRoots(), 1);

  float previous = CoverAlpha();
  // Ten frames last about 0.17 s, less than the 0.25 s of the first half, so the cover has not yet
  // begun to clear.
  for (int i = 0; i < 10; ++i) {  // fading out: the cover only darkens
    engine.Frame();
    EXPECT_GE(CoverAlpha(), previous);
    previous = CoverAlpha();
  }
  const int frames = RunToEnd();
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(alphaAtLoad, 1.f);
  EXPECT_FALSE(gameActiveAtLoad);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Game");
  EXPECT_NE(engine.Graph().FindRoot("GameRoot"), nullptr);
  EXPECT_EQ(engine.Graph().FindRoot("LoadRoot"), nullptr);
  EXPECT_EQ(engine.Graph().FindRoot("Transition"), nullptr);
  // 0.25 s out, the load, 0.1 s, 0.25 s back: about 36 frames at 60 per second.
  EXPECT_GE(10 + frames, 34);
  // RunToEnd counts from its own start, so the ten frames of the loop above are added back.
  EXPECT_LE(10 + frames, 42);

  // A second transition may start once the first has ended.
  Transition::LoadScene(SceneType::Load, inLoad, 0.5f, true);
  EXPECT_EQ(TransitionRoots(), 1);
  RunToEnd();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Load");
}

TEST_F(TransitionTest, ZeroDurationCoversAtOnceAndUncoversAfterTheLoad) {
  bool called = false;
  Transition::LoadScene(SceneType::Game, [&] { called = true; }, 0, true);
  EXPECT_FLOAT_EQ(CoverAlpha(), 1.f);
  std::vector<float> drawn;  // the cover's opacity as each frame is drawn
  // Sampling in the draw phase records what is put on screen. The hook refers to a local vector,
  // so no frame may run once this body has returned.
  engine.GetApp().Loop().AddHook(FramePhase::Draw, [&] {
    if (Transition::canvasObject) drawn.push_back(CoverAlpha());
  });
  RunToEnd();
  EXPECT_TRUE(called);
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_FLOAT_EQ(drawn.front(), 1.f);
  EXPECT_FLOAT_EQ(drawn.back(), 0.f);  // drawn transparent once before it goes
  // Exactly 1 or 0 means that no partly faded frame was drawn.
  for (float a : drawn) EXPECT_TRUE(a == 1.f || a == 0.f) << a;
}

TEST_F(TransitionTest, WithoutLoadingNothingIsLoadedNorCalled) {
  bool called = false;
  Transition::LoadScene(SceneType::Game, [&] { called = true; }, 0.2f, false);
  RunToEnd();
  EXPECT_FALSE(called);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Load");
  EXPECT_NE(engine.Graph().FindRoot("LoadRoot"), nullptr);
}

TEST_F(TransitionTest, TheOverlaySwallowsTapsWhileShown) {
  const Vec2 middle{270, 480};
  EXPECT_EQ(ui::EventSystem::Raycast(middle), nullptr);
  Transition::LoadScene(SceneType::Game, nullptr, 0.5f, true);
  engine.Frame();
  ui::Graphic* hit = ui::EventSystem::Raycast(middle);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->GetNode().Name(), "Cover");
  EXPECT_NE(ui::EventSystem::Raycast({1, 1}), nullptr);  // the whole screen
  RunToEnd();
  EXPECT_EQ(ui::EventSystem::Raycast(middle), nullptr);
}

}  // namespace

/*
 * Checks when callbacks started through a BaseControl singleton run: after a delay in game time,
 * at the end of the current frame, across a scene change, or not at all once stopped. The fixture
 * owns the engine and a log in which a draw hook and the callbacks leave their marks, so the order
 * within a frame can be compared as a list. Time passes only through Frame and Frames.
 */
#include "engine/boot/Engine.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneManager.h"
#include "packages/common/time/RoutineMgr.h"
#include "packages/resframe/BaseControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Needs no body: Instance and the routine calls all come from the base, which is given the class
// itself as its parameter.
class Waiter : public MarlResFrame::GameCore::BaseControl<Waiter> {};

// Draws in the draw phase: records the frame so "after drawing" can be checked.
class RoutineTest : public ::testing::Test {
 protected:
  Engine engine;
  std::vector<std::string> log;
  void SetUp() override {
    engine.GetApp().Loop().AddHook(FramePhase::Draw, [this] { log.push_back("draw"); });
    engine.Scenes().AddScene("A", nlohmann::json::object());
    engine.Scenes().AddScene("B", nlohmann::json::object());
  }
};

TEST_F(RoutineTest, RoutineMgrIsOneKeptNodeCreatedOnFirstUse) {
  EXPECT_EQ(engine.Graph().FindRoot("RoutineMgr"), nullptr);
  Common::RoutineMgr& mgr = Common::RoutineMgr::Instance();
  EXPECT_EQ(&Common::RoutineMgr::Instance(), &mgr);
  Node* node = engine.Graph().FindRoot("RoutineMgr");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetComponent<Common::RoutineMgr>(), &mgr);
  // This is what lets routines live through a scene change, as the next test relies on.
  EXPECT_TRUE(node->KeptAcrossLoads());
}

TEST_F(RoutineTest, RoutineStartedBeforeASceneChangeCompletesAfterIt) {
  engine.Scenes().LoadScene("A");
  engine.Frame();
  int called = 0;
  Waiter::Instance().WaitForSeconds(0.5f, [&] { ++called; });
  // A wait with no callback, left to run out beside the other; the final count of 0 includes it.
  Common::RoutineMgr::Instance().Wait(0.5f);
  engine.Scenes().LoadScene("B");
  // At 60 frames a second these 10 are about 0.17 s, short of the 0.5 s. With the 30 that follow
  // it is about 0.67 s.
  engine.Frames(10);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "B");
  EXPECT_EQ(called, 0);
  engine.Frames(30);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(engine.GetApp().Routines().Count(), 0u);
}

TEST_F(RoutineTest, WaitForFrameRunsAtTheEndOfThatFrameNeverAtOnce) {
  Waiter::Instance().WaitForFrame([&] { log.push_back("cb"); });
  EXPECT_TRUE(log.empty());
  engine.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"draw", "cb"}));
  engine.Frame();
  // The third entry is only the second frame's draw: the callback runs once.
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(RoutineTest, WaitForFrameAskedDuringAnUpdateRunsAfterThatFramesDrawing) {
  struct Asker : Component {
    std::vector<std::string>* log = nullptr;
    Asker() { SetWantsUpdate(true); }
    void Update() override {
      log->push_back("update");
      // True only in the first update, right after its own entry was added, so the callback is
      // asked for once.
      if (log->size() == 1) Waiter::Instance().WaitForFrame([this] { log->push_back("cb"); });
    }
  };
  Node::Create("Asker").AddComponent<Asker>().log = &log;
  engine.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "draw", "cb"}));
}

TEST_F(RoutineTest, StopsByHandleAndByRoutine) {
  int called = 0;
  Waiter& w = Waiter::Instance();
  RoutineHandle h = w.WaitForSeconds(0.1f, [&] { ++called; });
  // Started from the routine object itself, so it can be stopped by that object, without a handle.
  Routine kept = Common::RoutineMgr::AfterSeconds(0.1, [&] { ++called; });
  w.StartRoutine(kept);
  w.StopRoutine(h);
  w.StopRoutine(kept);
  // 20 frames are about 0.33 s, well past both delays, so a routine that was not stopped would
  // have run.
  engine.Frames(20);
  EXPECT_EQ(called, 0);
}

}  // namespace

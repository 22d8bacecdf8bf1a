/*
 * Tests single tweens: how they sample their start, follow game time, report updates and
 * completion, and stop when killed. A tween reads and writes its value through a getter and a
 * setter, and advances only when the app's loop is stepped. The later tests change the set of
 * tweens from inside callbacks, where the runner is still in the middle of its walk. Others cover
 * callbacks that throw and callbacks that hold their own tween's handle.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace engine;
using namespace engine::tween;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  App app;
  float value = 0;
  void Frame(double dt = 0.1) { app.Loop().Step(dt); }
  // Leaves the ease at its default, so tests that need plain fractions set a linear one
  // themselves.
  Tween ToValue(float end, float duration) {
    return To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
};

TEST_F(TweenTest, DefaultEaseIsQuadraticEaseOutOverScaledGameTime) {
  ToValue(10, 1);
  Frame(0.5);
  EXPECT_NEAR(value, 7.5f, 1e-4f);
  // A scale of zero freezes the tween halfway. At a scale of two, the 0.25 s frame then supplies
  // the 0.5 s still needed.
  app.GetTime().SetTimeScale(0);
  Frame(0.5);
  EXPECT_NEAR(value, 7.5f, 1e-4f);
  app.GetTime().SetTimeScale(2);
  Frame(0.25);
  EXPECT_EQ(value, 10.f);
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayIsOver) {
  Tween t = ToValue(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Frame(0.3);
  EXPECT_EQ(value, 0.f);
  value = 4;  // moved by someone else before the tween began
  Frame(0.3);  // 0.1 s into the tween
  // Starts from the 4 set during the delay: 4 + 0.1 * (10 - 4) = 4.6.
  EXPECT_NEAR(value, 4.6f, 1e-4f);
  EXPECT_DOUBLE_EQ(t.Duration(), 1.5);
}

TEST_F(TweenTest, UpdateEachStepAndCompletionOnceAtTheEnd) {
  int updates = 0, completions = 0;
  Tween t = ToValue(1, 0.3f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
  // As a double, 0.3f lies slightly above 0.3, so a strict comparison with the summed steps would
  // ask for a nineteenth frame.
  for (int i = 0; i < 18; ++i) Frame(1.0 / 60.0);  // 18 frames of 1/60 s make 0.3 s
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(updates, 18);
  EXPECT_EQ(value, 1.f);
  EXPECT_TRUE(t.IsComplete());
  Frame();
  // Completing a tween that is already complete must not call its callback again.
  t.Kill(true);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ACallbackThatThrowsEndsItsTweenWithOneErrorLineAndTheOthersRunOn) {
  SceneGraph& graph = app.AddService(std::make_unique<SceneGraph>(app));
  Node& bottle = Node::Create("Bottle", &Node::Create("Board"));
  LogCapture capture;
  int updates = 0;
  float other = 0;
  // Binding to the node is what puts its path, Board/Bottle, into the error line. The unbound
  // tween below gets a line without a path.
  Tween bad = ToValue(1, 1).BindTo(bottle).OnUpdate([&] {
    ++updates;
    throw std::runtime_error("model changed");
  });
  To([&] { return other; }, [&](float v) { other = v; }, 1, 0.3f);
  Tween unbound = To([] { return 0.f; }, [](float) {}, 1, 0.1f).OnComplete([] { throw std::runtime_error("late"); });
  for (int i = 0; i < 4; ++i) Frame();
  // Four frames run but the callback is entered once, because the first throw ends the tween. It
  // ends as neither active nor complete.
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_FALSE(bad.IsComplete());
  EXPECT_EQ(other, 1.f);
  EXPECT_EQ(capture.ErrorCount(), 2);
  EXPECT_TRUE(capture.Contains("tween on Board/Bottle failed: model changed", LogLevel::Error));
  EXPECT_TRUE(capture.Contains("tween failed: late", LogLevel::Error));
  EXPECT_EQ(graph.NodeCount(), 2u);
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueWhereItIs) {
  bool completed = false;
  Tween t = ToValue(10, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  Frame(0.5);
  t.Kill();
  Frame(1);
  EXPECT_NEAR(value, 5.f, 1e-4f);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndEvenDuringTheDelay) {
  int completed = 0;
  Tween t = ToValue(10, 1).SetDelay(5).OnComplete([&] { ++completed; });
  Frame();
  // Only 0.1 s of the 5 s delay has passed, so the tween has not yet read its start.
  t.Kill(true);
  EXPECT_EQ(value, 10.f);
  EXPECT_EQ(completed, 1);
  Frame(10);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillByTargetFindsOnlyThatTargetsTweens) {
  int a = 0, b = 0;
  float other = 0;
  ToValue(10, 1).SetTarget(&a);
  To([&] { return other; }, [&](float v) { other = v; }, 10, 1).SetTarget(&b);
  Frame();
  Kill(&a);
  Kill(&b, true);
  Frame();
  // The first tween was killed without completing, so it stays partway after one frame, while the
  // second was sent to its end.
  EXPECT_LT(value, 10.f);
  EXPECT_GT(value, 0.f);
  EXPECT_EQ(other, 10.f);
  EXPECT_EQ(TweenRunner::Instance().Count(), 0u);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  float second = 0;
  Tween first = ToValue(1, 0.1f);
  Tween chained;
  // Captures by reference because the callback assigns and uses handles that belong to the test
  // body.
  first.OnComplete([&] {
    chained = To([&] { return second; }, [&](float v) { second = v; }, 1, 0.1f).SetEase(Ease::Linear);
    first.Kill(true);  // already complete: nothing happens
  });
  Frame(0.1);
  EXPECT_EQ(second, 0.f) << "a tween started during the walk steps from the next frame";
  Frame(0.05);
  EXPECT_NEAR(second, 0.5f, 1e-4f);
}

TEST_F(TweenTest, KillByTargetFromACallbackDuringTheWalk) {
  int key = 0;
  float b = 0, c = 0;
  // Ends in the first frame, so the kill by key happens while the runner is stepping. The 10 s
  // tween can reach its end that early only through this kill.
  ToValue(1, 0.1f).OnComplete([&] { Kill(&key, true); });
  To([&] { return b; }, [&](float v) { b = v; }, 1, 10).SetTarget(&key).OnComplete([&] {
    // Started by a completion inside a kill: survives that kill, steps from the next frame.
    To([&] { return c; }, [&](float v) { c = v; }, 1, 0.1f).SetTarget(&key).SetEase(Ease::Linear);
  });
  Frame(0.1);
  EXPECT_EQ(b, 1.f);
  EXPECT_EQ(c, 0.f);
  Frame(0.05);
  EXPECT_NEAR(c, 0.5f, 1e-4f);
}

TEST_F(TweenTest, UpdateCallbackMayKillItsOwnTween) {
  // Declared before the tween is built so that the update callback can refer to it.
  Tween t;
  int completions = 0;
  t = ToValue(1, 1).OnUpdate([&] { t.Kill(true); }).OnComplete([&] { ++completions; });
  Frame();
  EXPECT_EQ(value, 1.f);
  // The kill completes the tween from inside its own update, and the step that called the update
  // must not complete it a second time.
  EXPECT_EQ(completions, 1);
}

// Under the leak checker: a callback holding its own tween's handle must not keep it alive.
TEST_F(TweenTest, CallbacksHoldingTheirOwnHandleAreReleased) {
  Tween done = ToValue(1, 0.1f);
  done.OnComplete([done] { EXPECT_TRUE(done.IsComplete()); });
  // The other case: the tween above is released by finishing, while this one is still running when
  // the test ends.
  Tween pending = ToValue(1, 100);
  pending.OnUpdate([pending] {});
  Frame();
  Frame();
}

TEST_F(TweenTest, Vec3Tween) {
  Vec3 p{1, 1, 0};
  To([&] { return p; }, [&](Vec3 v) { p = v; }, Vec3{3, -1, 2}, 1).SetEase(Ease::Linear);
  Frame(0.5);
  // Exact comparison works because the start, the end and the halfway values are all exact in
  // binary floating point.
  EXPECT_EQ(p, (Vec3{2, 0, 1}));
}

}  // namespace

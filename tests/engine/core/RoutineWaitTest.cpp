/*
 * Tests the waits that depend on something other than the next frame: a condition, real seconds,
 * an operation or another routine. Routines append to a shared log when they resume, and the tests
 * step frames and watch it grow. A wait that is already satisfied does not suspend, so its log
 * entry appears within StartRoutine.
 */
#include "engine/core/App.h"
#include "engine/core/RoutineHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

class RoutineWaitTest : public ::testing::Test {
 protected:
  App app;
  RoutineHost host;
  std::vector<int> log;
  void Frame() { app.Loop().Step(1.0 / 60.0); }
  int FramesUntilLogged(std::size_t size, int limit = 1000) {
    int frames = 0;
    // The limit turns a routine that never resumes into a wrong count, not an endless loop.
    while (log.size() < size && frames < limit) {
      Frame();
      ++frames;
    }
    return frames;
  }
};

Routine UntilFlag(const bool& flag, std::vector<int>& log) {
  // The condition reads the caller's flag by reference, so later changes are seen and the flag
  // must outlive the wait.
  co_await WaitUntil([&flag] { return flag; });
  log.push_back(1);
}

TEST_F(RoutineWaitTest, UntilResumesInTheFirstFrameTheConditionHoldsAndAtOnceWhenItAlreadyDoes) {
  bool flag = false;
  host.StartRoutine(UntilFlag(flag, log));
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(log.empty());
  flag = true;
  Frame();
  EXPECT_EQ(log, (std::vector<int>{1}));

  host.StartRoutine(UntilFlag(flag, log));
  EXPECT_EQ(log, (std::vector<int>{1, 1}));
}

Routine RealSeconds(double seconds, std::vector<int>& log) {
  co_await WaitForSecondsRealtime{seconds};
  log.push_back(1);
}

TEST_F(RoutineWaitTest, RealtimeSecondsIgnoreTheTimeScale) {
  auto eighths = [this](std::size_t size) {
    int frames = 0;
    // Eighths of a second add up exactly in binary, so four steps make 0.5 with no rounding.
    for (; log.size() < size && frames < 100; ++frames) app.Loop().Step(0.125);
    return frames;
  };
  app.GetTime().SetTimeScale(0);
  host.StartRoutine(RealSeconds(0.5, log));
  EXPECT_EQ(eighths(1), 4);
  app.GetTime().SetTimeScale(4);
  host.StartRoutine(RealSeconds(0.5, log));
  // In game time at scale 4 a single step would have been enough.
  EXPECT_EQ(eighths(2), 4);
}

struct Flagged : AsyncOperation {
  bool done = false;
  bool IsDone() const override { return done; }
};

Routine ForOperation(std::shared_ptr<const AsyncOperation> operation, std::vector<int>& log) {
  co_await WaitFor(std::move(operation));
  log.push_back(1);
}

TEST_F(RoutineWaitTest, AnOperationIsKeptAliveUntilItIsDone) {
  auto operation = std::make_shared<Flagged>();
  std::weak_ptr<Flagged> watch = operation;
  Flagged* raw = operation.get();
  // Moving the pointer leaves the waiting routine as the operation's owner. The raw pointer used
  // below is valid only while that wait lasts.
  host.StartRoutine(ForOperation(std::move(operation), log));
  Frame();
  ASSERT_FALSE(watch.expired());
  raw->done = true;
  Frame();
  EXPECT_EQ(log, (std::vector<int>{1}));
  // Once the routine has finished, nothing holds the operation any more.
  EXPECT_TRUE(watch.expired());
}

Routine Child(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
}

Routine Parent(RoutineHost& host, RoutineHandle child, std::vector<int>& log) {
  co_await WaitForRoutine{child};
  // Logs -1 if the child were still running on resumption, so the expected 1 also proves it had
  // ended.
  log.push_back(host.IsRunning(child) ? -1 : 1);
}

TEST_F(RoutineWaitTest, ForAnotherRoutineUntilItFinishesOrIsStopped) {
  RoutineHandle child = host.StartRoutine(Child(3));
  host.StartRoutine(Parent(host, child, log));
  EXPECT_EQ(FramesUntilLogged(1), 3);  // the child, started first, ends earlier in the same walk
  EXPECT_EQ(log, (std::vector<int>{1}));

  RoutineHandle endless = host.StartRoutine(Child(1'000'000));
  host.StartRoutine(Parent(host, endless, log));
  Frame();
  host.StopRoutine(endless);
  // Being stopped releases the waiting parent just as finishing does.
  Frame();
  EXPECT_EQ(log, (std::vector<int>{1, 1}));

  // An empty handle names no routine, so there is nothing to wait for.
  host.StartRoutine(Parent(host, RoutineHandle{}, log));
  EXPECT_EQ(log.size(), 3u);
}

TEST(TimeAway, ClocksMoveOnWithoutAFrameAndGameTimeStays) {
  App app;
  Time& time = app.GetTime();
  double real = 100;
  // Both clocks are frozen, so any change read below comes from AdvanceClocks alone.
  time.SetRealClock([&real] { return real; });
  time.SetWallClock([] { return 1'700'000'000.0; });
  time.AdvanceClocks(3600);
  time.AdvanceClocks(-50);  // never backwards
  // The clock's reading of 100 does not count as elapsed time, and the negative step is ignored;
  // otherwise this would be 3550.
  EXPECT_DOUBLE_EQ(time.RealtimeSinceStartup(), 3600);
  EXPECT_DOUBLE_EQ(time.WallClockSeconds(), 1'700'003'600.0);
  EXPECT_EQ(time.GameTime(), 0);
  EXPECT_EQ(time.FrameCount(), 0);
}

}  // namespace

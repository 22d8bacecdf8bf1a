/*
 * Runs coroutines on the frame loop and logs a number after each wait to show in which frame they
 * resumed. A host starts routines and ends those still running when it is stopped or destroyed,
 * while the app's scheduler walks the routines of all hosts. The app must outlive the hosts, which
 * is why it sits in the fixture and they are locals.
 */
#include "engine/core/App.h"
#include "engine/core/RoutineHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

// The log is held by reference across waits, so it must outlive the routine.
Routine Record(std::vector<int>& log, int tag) {
  log.push_back(tag);
  co_await NextFrame{};
  log.push_back(tag + 1);
  co_await WaitForEndOfFrame{};
  log.push_back(tag + 2);
  co_await WaitForSeconds{0.5};
  log.push_back(tag + 3);
}

class RoutineTest : public ::testing::Test {
 protected:
  App app;
  void Frame() { app.Loop().Step(1.0 / 60.0); }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenStepsOncePerWait) {
  std::vector<int> log;
  RoutineHost host;
  host.StartRoutine(Record(log, 10));
  EXPECT_EQ(log, (std::vector<int>{10}));
  Frame();  // NextFrame, then the end of the same frame
  EXPECT_EQ(log, (std::vector<int>{10, 11, 12}));
  for (int i = 0; i < 29; ++i) Frame();  // 29/60 s < 0.5 s
  EXPECT_EQ(log.size(), 3u);
  // The 30th frame reaches 0.5 s only up to rounding; the 31st is clearly past it.
  Frame();
  Frame();
  EXPECT_EQ(log.back(), 13);
  EXPECT_EQ(host.RoutineCount(), 0u);
}

Routine Nested(RoutineHost& host, std::vector<int>& log) {
  co_await NextFrame{};
  // Started during the walk: runs its first step now, its NextFrame only on the next frame.
  host.StartRoutine(Record(log, 100));
  co_await NextFrame{};
}

TEST_F(RoutineTest, RoutineStartedDuringWalkWaitsForTheNextFrame) {
  std::vector<int> log;
  RoutineHost host;
  host.StartRoutine(Nested(host, log));
  Frame();
  EXPECT_EQ(log, (std::vector<int>{100}));
  Frame();
  EXPECT_EQ(log, (std::vector<int>{100, 101, 102}));
}

TEST_F(RoutineTest, StopByHandleByRoutineAndByDestroyingTheHost) {
  std::vector<int> a, b, c;
  auto host = std::make_unique<RoutineHost>();
  RoutineHandle ha = host->StartRoutine(Record(a, 0));
  // Kept in a variable so that the same routine can be handed to StopRoutine later.
  Routine rb = Record(b, 0);
  host->StartRoutine(rb);
  RoutineHost other;
  other.StartRoutine(Record(c, 0));
  host->StopRoutine(ha);
  host->StopRoutine(rb);
  EXPECT_FALSE(host->IsRunning(ha));
  Frame();
  EXPECT_EQ(a.size(), 1u);
  EXPECT_EQ(b.size(), 1u);
  host->StartRoutine(Record(a, 0));
  host.reset();
  Frame();
  // The first run and the second each logged their opening step; destroying the host ended the
  // second before its next one.
  EXPECT_EQ(a.size(), 2u);
  EXPECT_EQ(c.size(), 3u);
  // What remains is the other host's routine, now in its half-second wait.
  EXPECT_EQ(app.Routines().Count(), 1u);
}

// The handle is taken by reference because it is assigned only after StartRoutine returns, when
// the body has already run to its first wait. Waiting a frame before reading it makes sure it is
// filled in.
Routine StopSelf(RoutineHost& host, RoutineHandle& self, int& after) {
  co_await NextFrame{};
  host.StopRoutine(self);
  co_await NextFrame{};
  ++after;
}

TEST_F(RoutineTest, RoutineCanStopItself) {
  RoutineHost host;
  RoutineHandle self;
  int after = 0;
  self = host.StartRoutine(StopSelf(host, self, after));
  Frame();
  Frame();
  EXPECT_EQ(after, 0);
  EXPECT_EQ(host.RoutineCount(), 0u);
}

Routine Throws() {
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, ThrowingRoutineEndsWithoutTakingOthersDown) {
  std::vector<int> log;
  RoutineHost host;
  host.StartRoutine(Throws());
  host.StartRoutine(Record(log, 0));
  Frame();
  // The other routine gets all its steps in the very frame in which the first one throws.
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(host.RoutineCount(), 1u);
}

TEST_F(RoutineTest, SecondsAreGameTime) {
  std::vector<int> log;
  RoutineHost host;
  host.StartRoutine(Record(log, 0));
  Frame();
  app.GetTime().SetTimeScale(0);
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_EQ(log.size(), 3u);
  app.GetTime().SetTimeScale(2);
  // 16 frames at double speed are 32/60 s of game time, enough for the half second; in real time
  // they are only 16/60 s.
  for (int i = 0; i < 16; ++i) Frame();
  EXPECT_EQ(log.size(), 4u);
}

}  // namespace

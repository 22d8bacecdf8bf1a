/*
 * Records the order in which frame hooks run when one of them throws. The phase decides the order,
 * not registration: the Tweens hook is added first but runs after both Update hooks. The failing
 * hook stays registered and is called again, so two frames give two errors.
 */
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

TEST(FrameLoop, AHookThatThrowsIsLoggedAndTheRestOfTheFrameAndTheNextOnesRun) {
  App app;
  LogCapture capture;
  std::vector<std::string> ran;
  app.Loop().AddHook(FramePhase::Tweens, [&] { ran.push_back("tweens"); });
  app.Loop().AddHook(FramePhase::Update, [&] {
    ran.push_back("update");
    throw std::logic_error("bad hook");
  });
  app.Loop().AddHook(FramePhase::Update, [&] { ran.push_back("update 2"); });
  app.Loop().RunFixed(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"update", "update 2", "tweens", "update", "update 2", "tweens"}));
  EXPECT_EQ(capture.ErrorCount(), 2);
  EXPECT_TRUE(capture.Contains("frame hook of the Update phase failed: bad hook", LogLevel::Error));
}

}  // namespace

/*
 * Throws exceptions out of component lifecycle methods and checks that the engine logs them and
 * carries on with the frame. The parameterised test puts a throwing component ahead of a recording
 * one and compares three views of the same run: the recorder's call list, the lines heard by the
 * failure listener and the captured log. Two smaller tests cover a thrown value outside
 * std::exception, and a guard that turns escaped exceptions into test failures while it is in
 * scope.
 */
#include "SceneFixture.h"

#include "engine/core/LogCapture.h"
#include "tests/support/FailOnEscapes.h"

#include <gtest/gtest-spi.h>

#include <stdexcept>

using namespace engine;
using Calls = std::vector<std::string>;

namespace escape_test {

// Throws from one lifecycle method, named by `throwIn`.
class Thrower : public Component {
 public:
  // Updates go only to components that ask for them, so without this the "Update" case would have
  // nothing to throw from.
  explicit Thrower(std::string throwIn) : throwIn_(std::move(throwIn)) { SetWantsUpdate(true); }
  int updates = 0;

 protected:
  void Awake() override { Throw("Awake"); }
  void OnEnable() override { Throw("OnEnable"); }
  void Start() override { Throw("Start"); }
  void Update() override {
    ++updates;
    Throw("Update");
  }
  void OnDisable() override { Throw("OnDisable"); }
  void OnDestroy() override { Throw("OnDestroy"); }

 private:
  void Throw(const std::string& method) {
    if (method == throwIn_) throw std::runtime_error("list changed in " + method);
  }
  std::string throwIn_;
};

class EscapeTest : public SceneTest, public ::testing::WithParamInterface<const char*> {};

// A component that throws costs one error line naming it; the components after it and the frames
// after that run as if nothing had happened.
TEST_P(EscapeTest, OneErrorLineAndTheFrameGoesOn) {
  const std::string method = GetParam();
  LogCapture capture;
  std::vector<std::string> heard;
  app.SetFailureListener([&](const std::string& line) { heard.push_back(line); });
  Calls log;
  Node& board = Node::Create("Board");
  Node& bad = Node::Create("Bottle", &board);
  auto& thrower = bad.AddComponent<Thrower>(method);
  Node::Create("Next").AddComponent<Recorder>(log, "next");
  Frame(3);
  // The count goes up before the throw, so 3 shows that a component whose Update failed is still
  // called in the following frames.
  EXPECT_EQ(thrower.updates, 3);
  // Destruction waits for the end of a frame, so the Frame() below is what runs OnDisable and
  // OnDestroy. It is the fourth frame, and neither component gets an Update in it.
  Node::Destroy(&board);
  Node::Destroy(graph.FindRoot("Next"));
  Frame();
  EXPECT_EQ(log, (Calls{"next.Awake", "next.OnEnable", "next.Start", "next.Update", "next.Update", "next.Update",
                      "next.OnDisable", "next.OnDestroy"}));
  EXPECT_EQ(graph.NodeCount(), 0u);
  EXPECT_EQ(app.GetTime().FrameCount(), 4);

  // Update throws in each of the three frames, the other methods once. ASSERT stops here on a
  // wrong count, because heard[0] is read next.
  ASSERT_EQ(heard.size(), method == "Update" ? 3u : 1u);
  EXPECT_EQ(heard[0], method + " of escape_test::Thrower on Board/Bottle failed: list changed in " + method);
  EXPECT_EQ(capture.ErrorCount(), static_cast<int>(heard.size()));
  EXPECT_TRUE(capture.Contains(heard[0], LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, EscapeTest,
                         ::testing::Values("Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"));

TEST_F(SceneTest, AnythingThrownIsReportedEvenWhenItIsNoStandardException) {
  LogCapture capture;
  Calls log;
  Node& n = Node::Create("N");
  auto& r = n.AddComponent<Recorder>(log, "r");
  // An int has no what() to quote, so the report carries a fixed text instead.
  r.onUpdate = [] { throw 42; };
  Frame(2);
  EXPECT_EQ(capture.ErrorCount(), 2);
  EXPECT_TRUE(capture.Contains("Update of Recorder on N failed: an exception that is not a std::exception"));
}

TEST_F(SceneTest, FailOnEscapesTurnsEachEscapedExceptionIntoATestFailure) {
  LogCapture capture;
  Calls log;
  auto& r = Node::Create("Board").AddComponent<Recorder>(log, "r");
  r.onUpdate = [] { throw std::runtime_error("model changed"); };
  // The macro passes only if the block raises exactly one non-fatal failure containing this text.
  // The guard lives inside the block, so its effect ends there.
  EXPECT_NONFATAL_FAILURE(
      {
        testsupport::FailOnEscapes failOnEscapes(app);
        Frame();
      },
      "Update of Recorder on Board failed: model changed");
  Frame();  // the guard is gone: only logged again
  // One error from each frame: the guard adds a test failure but does not replace the log line.
  EXPECT_EQ(capture.ErrorCount(), 2);
}

}  // namespace escape_test

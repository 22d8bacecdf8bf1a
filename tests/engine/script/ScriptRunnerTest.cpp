/*
 * Runs small text scripts against a real engine and checks what they do to frames, input and dump
 * output. Load parses the whole text and throws ScriptError on a bad line, and Run then carries
 * out the commands, stepping the engine through the callback given to the runner. Dumps go to a
 * string stream as one JSON line each, so the frame number in them shows how many frames the
 * earlier commands took.
 */
#include "engine/boot/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace engine;

namespace {

class ScriptRunnerTest : public ::testing::Test {
 protected:
  // The order of these members matters: the runner is built from the engine and the stream, so
  // both must be declared before it.
  Engine engine;
  std::ostringstream out;
  ScriptRunner runner{engine.GetApp(), [this] { engine.Frame(); }, out};
  void RunText(const std::string& text) {
    std::istringstream in(text);
    runner.Load(in, "test");
    runner.Run();
  }
};

TEST_F(ScriptRunnerTest, GameCodeAddsCommandsAndDumpKeys) {
  int lastBottle = -1;
  engine.Scripts().AddCommand("tap-bottle I", [&](const ScriptArgs& args) -> ScriptRegistry::Action {
    args.Expect(1);
    const int index = static_cast<int>(args.Int(0));
    // The action runs after the outer lambda has returned, so it must copy index. It can refer to
    // lastBottle, which outlives the run.
    return [&lastBottle, index](ScriptContext&) { lastBottle = index; };
  });
  engine.Scripts().AddDump("level", [] { return nlohmann::ordered_json(7); });
  // The comment and the blank line are skipped, and tap-bottle takes no frame of its own, so the
  // dump reports frame 2. The added key follows the built-in ones.
  RunText("tap-bottle 3 # comment\n\nframes 2\ndump\n");
  EXPECT_EQ(lastBottle, 3);
  EXPECT_EQ(out.str(), "{\"frame\":2,\"scene\":\"\",\"level\":7}\n");
}

TEST_F(ScriptRunnerTest, PointerCommandsUseTopLeftPixelsAndTapLastsOneFrame) {
  const float height = static_cast<float>(engine.Render().Height());
  Input& input = engine.GetInput();
  RunText("press 10 20\nframes 1\n");
  EXPECT_TRUE(input.PointerDown());
  // Scripts count y from the top and Input counts it from the bottom, so 20 becomes height - 20.
  EXPECT_EQ(input.PointerPosition(), (Vec2{10, height - 20}));
  RunText("release 10 20\nframes 1\n");
  EXPECT_TRUE(input.PointerUp());
  // A tap steps one frame itself, so the pointer is still down when Run returns and the release
  // shows in the next frame.
  RunText("tap 5 5\n");
  EXPECT_TRUE(input.PointerDown());
  engine.Frame();
  EXPECT_TRUE(input.PointerUp());
}

TEST_F(ScriptRunnerTest, WaitStepsFramesAndQuitStopsTheRest) {
  // Half a second makes 30 frames, which is 60 frames a second. The second dump would add a line
  // if quit did not end the script.
  RunText("wait 0.5\ndump\nquit\nframes 100\ndump\n");
  EXPECT_EQ(out.str(), "{\"frame\":30,\"scene\":\"\"}\n");
}

TEST_F(ScriptRunnerTest, ABadLineStopsBeforeAnythingRuns) {
  std::istringstream in("frames 10\nwait soon\n");
  try {
    runner.Load(in, "s.txt");
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "s.txt:2: \"wait soon\": \"soon\" is not a number (usage: wait SECONDS)");
  }
  // The valid "frames 10" before the bad line must not have run either.
  EXPECT_EQ(engine.GetApp().GetTime().FrameCount(), 0);
}

// A number a command cannot use (a wait of 1e300 seconds, a pixel beyond any screen) is a bad
// line like a count beyond `frames`' range, never a conversion that overflows later.
TEST_F(ScriptRunnerTest, EveryNumberHasTheRangeItsCommandCanUse) {
  struct Case {
    std::string line, refusal;
  };
  // 1e400 does not fit a double, yet it is reported as out of range rather than as no number.
  // 2147483648 is one past the largest 32-bit signed integer.
  for (const Case& c : std::vector<Case>{
           {"wait 1e300", "\"1e300\" is out of range (0 to 86400)"},
           {"wait 1e400", "\"1e400\" is out of range (0 to 86400)"},
           {"wait -1", "\"-1\" is out of range (0 to 86400)"},
           {"wait inf", "\"inf\" is not a number"},
           {"press 1e300 5", "\"1e300\" is out of range (0 to 16384)"},
           {"tap 5 16385", "\"16385\" is out of range (0 to 16384)"},
           {"release -1 5", "\"-1\" is out of range (0 to 16384)"},
           {"frames 2147483648", "\"2147483648\" is out of range (0 to 2147483647)"},
       }) {
    std::istringstream in(c.line + "\n");
    ScriptRunner fresh{engine.GetApp(), [this] { engine.Frame(); }, out};
    try {
      fresh.Load(in, "s.txt");
      ADD_FAILURE() << c.line << " was taken";
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
    }
  }
  // 0.25 seconds give 15 frames, the tap 1 and the last command 1, which makes 17. The total also
  // shows that the refused scripts above stepped no frames.
  RunText("wait 0.25\ntap 16384 0\nframes 1\ndump\n");
  EXPECT_EQ(out.str(), "{\"frame\":17,\"scene\":\"\"}\n") << "the ends of the ranges are taken";
}

TEST_F(ScriptRunnerTest, AByteOrderMarkAtTheStartIsSkipped) {
  // The literal is split because a hex escape takes in every hex digit that follows it, and the
  // "f" of "frames" is one.
  RunText("\xEF\xBB\xBF" "frames 2\ndump\n");
  EXPECT_EQ(out.str(), "{\"frame\":2,\"scene\":\"\"}\n");
}

}  // namespace

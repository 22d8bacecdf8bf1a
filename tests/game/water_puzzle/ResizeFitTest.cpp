// A narrowed or widened screen keeps every bottle of the board on it: each size change, here by
// the script's `resize`, runs the camera fit again.
#include "PuzzleFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/script/ScriptRunner.h"
#include "tests/support/WindowShapes.h"

#include <sstream>
#include <string>

using puzzle_test::PuzzleFixture;

namespace {

class ResizeFitTest : public PuzzleFixture {
 protected:
  void Run(const std::string& script) {
    // The runner steps frames through the callback, so a `frames` command in the script advances
    // this fixture's own engine and board.
    std::istringstream in(script);
    std::ostringstream out;
    engine::ScriptRunner runner(engine_.GetApp(), [this] { engine_.Frame(); }, out);
    runner.Load(in, "resize test");
    runner.Run();
  }

  // Every bottle's picture, as drawn, lies within the screen.
  void ExpectBottlesOnScreen(const std::string& what) {
    // Size and camera are read afresh on each call, since a resize changes what they report.
    const auto& screen = engine_.Render();
    const float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
    const engine::render::Camera& camera = *engine::render::Camera::Main();
    for (std::size_t i = 0; i < Board()->bottleItems.size(); ++i) {
      const auto* picture = Board()->bottleItems[i]->bottleImgTr->GetComponent<engine::render::SpriteRenderer>();
      ASSERT_NE(picture, nullptr);
      const engine::render::WorldBounds box = picture->Bounds();
      // Two opposite corners are enough for an upright box: the low one is held against 0 and the
      // high one against width and height. Touching an edge still passes.
      const engine::Vec3 lo = camera.WorldToScreenPoint({box.min.x, box.min.y, 0});
      const engine::Vec3 hi = camera.WorldToScreenPoint({box.max.x, box.max.y, 0});
      EXPECT_TRUE(lo.x >= 0 && lo.y >= 0 && hi.x <= w && hi.y <= h)
          << what << ": bottle " << i << " spans (" << lo.x << ", " << lo.y << ") to (" << hi.x << ", " << hi.y
          << ") on a " << w << " x " << h << " screen";
    }
  }
};

TEST_F(ResizeFitTest, BottlesStayOnTheScreenAfterNarrowingAndWidening) {
  const std::vector<int> full{0, 0, 0, 0};
  for (int bottles : {4, 8, 14}) {
    StartBoard(std::vector<std::vector<int>>(static_cast<std::size_t>(bottles), full));
    // The board is loaded once per bottle count and then goes through all the shapes, so each
    // check after the first starts from the fit left by the previous shape. Reloading here would
    // test the fit at load instead of the one after a resize.
    for (const testsupport::WindowShape& shape : testsupport::WindowShapes()) {
      const std::string size = std::to_string(shape.width) + " " + std::to_string(shape.height);
      // A shape of 540 by 960 gives "resize 540 960", then one frame, so the new size has a frame
      // to take effect before the bounds are measured.
      Run("resize " + size + "\nframes 1\n");
      ExpectBottlesOnScreen(std::to_string(bottles) + " bottles at " + size);
    }
  }
}

}  // namespace

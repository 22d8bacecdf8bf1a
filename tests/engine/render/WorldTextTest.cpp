/*
 * Draws a text label offscreen and judges it by counting red pixels, so no reference picture is
 * needed. RedIn maps a world box to pixels in a newly captured frame, and the test compares its
 * counts as the label is moved, scaled and emptied.
 */
#include "RenderFixture.h"

#include "engine/ui/WorldText.h"

using namespace engine;
using namespace engine::render;

namespace {

// 540 x 960 with an orthographic size of 4.8: 100 pixels per world unit, origin at (270, 480).
class WorldTextTest : public RenderTest {
 protected:
  void SetUp() override {
    UseOffscreen();
    AddCamera(4.8f).backgroundColor = {0, 0, 0, 1};
  }
  // How many pixels of the capture within the world box [lo, hi] are mostly red.
  int RedIn(Vec2 lo, Vec2 hi) {
    std::string error;
    EXPECT_TRUE(RenderSystem::Current().CaptureFrame(frame, error)) << error;
    int red = 0;
    // World y points up and pixel rows run down, so the box's top edge gives the first row: hi.y =
    // 0.6 starts at row 420 and lo.y = -0.6 ends before row 540.
    for (int y = static_cast<int>(480 - hi.y * 100); y < static_cast<int>(480 - lo.y * 100); ++y)
      for (int x = static_cast<int>(270 + lo.x * 100); x < static_cast<int>(270 + hi.x * 100); ++x) {
        const Color c = frame.GetPixel(x, y);
        red += c.r > 0.5f && c.g < 0.2f && c.b < 0.2f;
      }
    return red;
  }
  Texture frame{0, 0};
};

TEST_F(WorldTextTest, ALabelDrawsInItsColourInsideItsBoxAroundItsNode) {
  auto& label = Node::Create("Label").AddComponent<ui::WorldText>();
  label.SetText("Decant <b>12</b>");
  label.fontSize = 0.8f;
  label.color = {1, 0, 0, 1};
  label.box = {4, 1.2f};
  const int inside = RedIn({-2, -0.6f}, {2, 0.6f});
  EXPECT_GT(inside, 2000);
  // This box is the whole 540 x 960 screen, so equal counts mean no red lies elsewhere.
  EXPECT_EQ(RedIn({-2.7f, -4.8f}, {2.7f, 4.8f}), inside) << "nothing outside the box";

  label.GetNode().SetLocalPosition({0.5f, 2, 0});
  EXPECT_EQ(RedIn({-1.5f, 1.4f}, {2.5f, 2.6f}), inside) << "it moves with its node";
  label.GetNode().SetLocalScale({0.5f, 0.5f, 1});
  const int half = RedIn({-2.7f, -4.8f}, {2.7f, 4.8f});
  // Half the scale covers about a quarter of the area; the bounds of a sixth and a half leave room
  // for glyph edges.
  EXPECT_GT(half, inside / 6);
  EXPECT_LT(half, inside / 2) << "and scales with it, laid out again at the new size";
  label.SetText("");
  EXPECT_EQ(RedIn({-2.7f, -4.8f}, {2.7f, 4.8f}), 0);
}

}  // namespace

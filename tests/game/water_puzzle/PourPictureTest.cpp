/*
 * Renders real frames offscreen and compares single pixels with the board's colours, first at rest
 * and then in the middle of a pour. The fixture runs the game on an SdlBackend in place of its
 * usual null one, and the main camera turns a world position into a pixel of the captured frame.
 * The second capture has to come while the water flows, so the test steps frames until the pour
 * appears in the undo history.
 */
#include "PuzzleFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "game/water/BottleColorItem.h"

#include <cmath>
#include <filesystem>

using puzzle_test::PuzzleFixture;

namespace {

std::unique_ptr<engine::render::RenderBackend> Offscreen() {
  std::string error;
  // A failure here fails the test, but the null returned lets the fixture carry on with its
  // NullBackend.
  auto backend = engine::render::SdlBackend::OpenOffscreen(540, 960, error);
  EXPECT_TRUE(backend) << error;
  return backend;
}

bool Near(engine::Color a, engine::Color b) {
  return std::fabs(a.r - b.r) < 0.12f && std::fabs(a.g - b.g) < 0.12f && std::fabs(a.b - b.b) < 0.12f;
}

// Drawn offscreen at 540 x 960; the pictures go to the temporary folder for a look.
class PourPictureTest : public PuzzleFixture {
 protected:
  PourPictureTest() : PuzzleFixture(Offscreen()) {}

  engine::render::Texture Capture(const std::string& file) {
    engine::render::Texture frame(0, 0);
    std::string error;
    auto& screen = engine::render::RenderSystem::Current();
    EXPECT_TRUE(screen.SaveScreenshot(std::filesystem::temp_directory_path() / file, error)) << error;
    EXPECT_TRUE(screen.CaptureFrame(frame, error)) << error;
    return frame;
  }
  engine::Color PixelAt(const engine::render::Texture& frame, engine::Vec3 world) {
    engine::Vec3 s = engine::render::Camera::Main()->WorldToScreenPoint(world);
    // Screen points count from the bottom and image rows from the top: at height 960, y = 100 is
    // row 859.
    return frame.GetPixel(static_cast<int>(s.x), frame.Height() - 1 - static_cast<int>(s.y));
  }
};

TEST_F(PourPictureTest, MidPourTheStreamFallsInThePourColourAndTheTiltedWaterStaysLevel) {
  StartBoard({{0, 0, 0, 3}, {}, {1, 1, 2, 2}});
  engine::render::Texture idle = Capture("decant_board_idle.png");
  EXPECT_TRUE(Near(PixelAt(idle, Bottle(0).defPos + engine::Vec3{0, -1.8f, 0}), Board()->GetColor(0)));

  Pour(0, 1);
  // Until the flow has run for a few frames.
  for (int i = 0; i < 600 && Board()->withdrawDatas.empty(); ++i) engine_.Frame();
  ASSERT_FALSE(Board()->withdrawDatas.empty());
  engine_.Frames(6);
  engine::render::Texture frame = Capture("decant_mid_pour.png");

  Water::BottleItem& source = Bottle(0);
  engine::Vec3 lip = source.lrTr->WorldPosition();
  // Colour 3 is the source's top band, the one being poured.
  EXPECT_TRUE(Near(PixelAt(frame, lip + engine::Vec3{0, -1.0f, 0}), Board()->GetColor(3)));
  // The bottle is tilted while its bands stay upright: their base follows the lowest point.
  float angle = source.bottleImgTr->LocalEulerAngles().z;
  EXPECT_GT(std::fabs(angle), 10.f);
  EXPECT_EQ(source.colorsTr->LocalEulerAngles().z, 0.f);
}

}  // namespace

#include "engine/core/App.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::render;

namespace {

// The software renderer's copies of quads land where the same quads drawn as triangles would:
// upright, turned, and (as geometry) mirrored; the clip cuts every kind.
class BackendQuadsTest : public ::testing::Test {
 protected:
  BackendQuadsTest() {
    std::string error;
    backend = SdlBackend::OpenOffscreen(200, 200, error);
    EXPECT_TRUE(backend) << error;
    texture->Fill({1, 1, 1, 1});
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) texture->SetPixel(x, y, {1, 0, 0, 1});  // a red top-left quarter
  }
  static Quad Upright(float x, float y, float w, float h, Color color = {1, 1, 1, 1}) {
    return {{Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}, Vec2{x, y + h}}, {0, 0}, {1, 1}, color};
  }
  // What was drawn: '#' white, 'r' red, 'g' green, '.' black, at the given pixels.
  std::string Look(const std::vector<Vec2>& at) {
    Texture frame(0, 0);
    std::string error;
    EXPECT_TRUE(backend->ReadPixels(frame, error)) << error;
    std::string out;
    for (Vec2 p : at) {
      const Color c = frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
      out += c.r > 0.5f ? (c.g > 0.5f ? '#' : 'r') : c.g > 0.5f ? 'g' : '.';
    }
    return out;
  }
  App app;
  std::unique_ptr<SdlBackend> backend;
  TexturePtr texture = Texture::Create(20, 20);
};

TEST_F(BackendQuadsTest, UprightQuadsCopyTheirTexturePartScaled) {
  backend->BeginFrame({0, 0, 0, 1});
  const Quad quads[] = {Upright(10, 10, 40, 40), Upright(60, 10, 40, 40, {0, 1, 0, 1})};
  backend->DrawQuads(texture.get(), quads);
  // Top-left quarter red, the rest white; the second tinted green.
  EXPECT_EQ(Look({{15, 15}, {45, 15}, {15, 45}, {5, 5}, {65, 45}, {65, 15}}), "r##.g.");
}

TEST_F(BackendQuadsTest, TurnedAndMirroredQuadsKeepTheirTextureTheRightWayRound) {
  backend->BeginFrame({0, 0, 0, 1});
  // A quarter turn clockwise about (100, 100): the texture's top-left lands at the top-right.
  const Quad turned{{Vec2{120, 80}, Vec2{120, 120}, Vec2{80, 120}, Vec2{80, 80}}, {0, 0}, {1, 1}, {1, 1, 1, 1}};
  // Mirrored left to right: the texture's top-left lands at the top-right too.
  const Quad mirrored{{Vec2{190, 140}, Vec2{150, 140}, Vec2{150, 180}, Vec2{190, 180}}, {0, 0}, {1, 1}, {1, 1, 1, 1}};
  const Quad quads[] = {turned, mirrored};
  backend->DrawQuads(texture.get(), quads);
  EXPECT_EQ(Look({{115, 85}, {85, 85}, {85, 115}, {185, 145}, {155, 145}, {155, 175}}), "r##r##");
}

TEST_F(BackendQuadsTest, TheClipCutsCopiesGeometryAndFills) {
  backend->BeginFrame({0, 0, 0, 1});
  backend->SetClip(ClipRect{0, 0, 100, 200});
  const Quad textured[] = {Upright(80, 10, 40, 40)};
  backend->DrawQuads(texture.get(), textured);
  const Quad plain[] = {Upright(80, 60, 40, 40, {0, 1, 0, 1})};
  backend->DrawQuads(nullptr, plain);
  const Vertex v[] = {{{80, 110}, {0, 1, 0, 1}, {}}, {{120, 110}, {0, 1, 0, 1}, {}}, {{80, 150}, {0, 1, 0, 1}, {}}};
  const int triangle[] = {0, 1, 2};
  backend->DrawTriangles(nullptr, v, triangle);
  backend->SetClip(std::nullopt);
  const Quad after[] = {Upright(150, 150, 20, 20)};
  backend->DrawQuads(texture.get(), after);
  EXPECT_EQ(Look({{95, 45}, {105, 45}, {95, 65}, {105, 65}, {85, 115}, {101, 112}, {155, 155}}), "#.g.g.r");
  // A new frame lifts the clip.
  backend->SetClip(ClipRect{0, 0, 10, 10});
  backend->BeginFrame({0, 0, 0, 1});
  backend->DrawQuads(texture.get(), after);
  EXPECT_EQ(Look({{155, 155}}), "r");
}

// A picture growing frame by frame (a popup's scale-in) makes a new copy every frame; the copies
// stay within three screens of pixels, the oldest going first, and the picture still lands whole.
TEST_F(BackendQuadsTest, CopiesOfAGrowingPictureStayWithinTheirBudget) {
  const std::size_t screen = 200 * 200 * 4;
  for (int size = 20; size <= 200; size += 2) {
    backend->BeginFrame({0, 0, 0, 1});
    const Quad grown[] = {Upright(0, 0, static_cast<float>(size), static_cast<float>(size))};
    backend->DrawQuads(texture.get(), grown);
    EXPECT_LE(backend->ScaledCopyBytes(), 3 * screen) << "at " << size;
  }
  EXPECT_EQ(Look({{5, 5}, {95, 95}, {105, 105}, {195, 195}}), "rr##");
}

// Once the picture has stopped growing, the copies of the sizes it passed through go within two
// frames; once the picture itself is gone, its copies go at the next frame.
TEST_F(BackendQuadsTest, CopiesGoSoonAfterTheirSizeIsLeftAndAtOnceWithTheirPicture) {
  for (int size = 20; size <= 60; size += 2) {
    backend->BeginFrame({0, 0, 0, 1});
    const Quad grown[] = {Upright(0, 0, static_cast<float>(size), static_cast<float>(size))};
    backend->DrawQuads(texture.get(), grown);
  }
  const Quad settled[] = {Upright(0, 0, 60, 60)};
  for (int frame = 0; frame < 3; ++frame) {
    backend->BeginFrame({0, 0, 0, 1});
    backend->DrawQuads(texture.get(), settled);
  }
  EXPECT_EQ(backend->ScaledCopyBytes(), 60u * 60 * 4) << "the settled size's copy alone";
  texture.reset();
  backend->BeginFrame({0, 0, 0, 1});
  EXPECT_EQ(backend->ScaledCopyBytes(), 0u);
}

}  // namespace

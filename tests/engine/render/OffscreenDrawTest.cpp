/*
 * Draws small scenes without a window and checks the colours of chosen pixels, or of whole rows of
 * them, in the captured picture. The fixture sets up the screen and a black camera, Capture
 * refills the one shared frame, and At reads that frame by world position, so a change to the
 * scene shows only after another Capture. Sample points sit a little to either side of an expected
 * edge, which pins the edge without depending on how its own pixel is rounded. The codec test at
 * the end draws nothing and takes a picture through PNG in memory.
 */
#include "RenderFixture.h"

#include "engine/render/ImageCodec.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"

#include <cmath>
#include <filesystem>
#include <vector>

using namespace engine;
using namespace engine::render;

namespace {

// 540 x 960 with an orthographic size of 4.8: 100 pixels per world unit, origin at (270, 480).
class OffscreenDrawTest : public RenderTest {
 protected:
  void SetUp() override {
    UseOffscreen();
    AddCamera(4.8f).backgroundColor = {0, 0, 0, 1};
  }
  // The colour at world point (x, y) of the last capture.
  Color At(float x, float y) const {
    // Pixel rows count downwards, so y is flipped: (1, 1) reads pixel (370, 380). The numbers hold
    // only for this screen size and camera.
    return frame.GetPixel(static_cast<int>(270 + x * 100), static_cast<int>(480 - y * 100));
  }
  // ASSERT_TRUE needs a function returning void, and when it fails it leaves Capture, not the test
  // that called it.
  void Capture() {
    std::string error;
    ASSERT_TRUE(RenderSystem::Current().CaptureFrame(frame, error)) << error;
  }
  // Alpha is not compared. The tolerance is about five steps of an 8-bit channel.
  static bool IsColor(Color c, Color want) {
    return std::abs(c.r - want.r) < 0.02f && std::abs(c.g - want.g) < 0.02f && std::abs(c.b - want.b) < 0.02f;
  }
  Texture frame{0, 0};
};

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlack{0, 0, 0}, kBlue{0, 0, 1};

TEST_F(OffscreenDrawTest, SpriteCoversItsWorldRectangleAndLaterOrdersDrawOver) {
  auto& red = AddSprite("red", SolidSprite(kRed, 200, 100), 1);  // 2 x 1 units around its node
  // Red now spans x 0 to 2 and y 0.5 to 1.5; the samples at x 1.9 and 2.1 straddle its right edge.
  red.GetNode().SetLocalPosition({1, 1, 0});
  // Added later but with the lower order, so drawing in order of creation would wrongly put green
  // on top.
  AddSprite("green", SolidSprite(kGreen), 0).GetNode().SetLocalPosition({0.5f, 0.5f, 0});
  Capture();
  EXPECT_TRUE(IsColor(At(0.5f, 0.8f), kRed));  // red is on top where both lie
  EXPECT_TRUE(IsColor(At(0.5f, 0.2f), kGreen));
  EXPECT_TRUE(IsColor(At(1.9f, 1.4f), kRed));
  EXPECT_TRUE(IsColor(At(2.1f, 1), kBlack));
  EXPECT_TRUE(IsColor(At(1, 1.6f), kBlack));
}

// The screen's content shaken: everything moves by the offset, the clear colour shows behind.
TEST_F(OffscreenDrawTest, AContentOffsetMovesTheWholePicture) {
  AddSprite("red", SolidSprite(kRed, 200, 200), 0);  // 2 x 2 units around the origin
  // The offset is in screen pixels with y downwards: red moves to x -0.5 to 1.5 and y -0.7 to 1.3.
  RenderSystem::Current().SetContentOffset({50, -30});
  Capture();
  EXPECT_TRUE(IsColor(At(1.4f, 0), kRed)) << "0.5 units further right";
  EXPECT_TRUE(IsColor(At(-0.6f, 0), kBlack)) << "and no longer at its left edge";
  EXPECT_TRUE(IsColor(At(0, 1.2f), kRed)) << "0.3 units higher";
  RenderSystem::Current().SetContentOffset({});
  Capture();
  EXPECT_TRUE(IsColor(At(-0.9f, 0), kRed));
  EXPECT_TRUE(IsColor(At(1.4f, 0), kBlack));
}

TEST_F(OffscreenDrawTest, TurnedAndUprightSpritesOfOneTextureKeepTheirOrder) {
  // One texture, so one batch: the upright one is copied as a rectangle, the turned one is not.
  auto white = SolidSprite({1, 1, 1});
  // Both ways round, because drawing all copies before all triangles would still pass when the
  // turned sprite is the second one.
  for (bool turnedFirst : {true, false}) {
    Node& scene = Node::Create("scene");
    auto& first = AddSprite("first", white, 0, &scene);
    auto& second = AddSprite("second", white, 1, &scene);
    first.color = kRed;
    second.color = kGreen;
    (turnedFirst ? first : second).GetNode().SetLocalEulerAngles({0, 0, 45});
    Capture();
    EXPECT_TRUE(IsColor(At(0, 0), kGreen)) << "turned first: " << turnedFirst;
    // The next pass uses the same orders at the same place, so this pair must be gone by then.
    Node::Destroy(&scene);
    Frame();
  }
}

TEST_F(OffscreenDrawTest, ScaledTranslucentSpriteFollowsItsTextureAndColour) {
  auto texture = Texture::Create(10, 10);
  texture->Fill({1, 0, 0, 0.5f});
  auto& sr = AddSprite("glass", Sprite::FromTexture(texture, 10));  // 1 x 1 unit, 10 texels
  // Now 1.5 units wide, so its edges lie at 0.75, between the samples at 0.7 and 0.8.
  // Half-transparent red over black gives 0.5.
  sr.GetNode().SetLocalScale({1.5f, 1.5f, 1});
  Capture();
  EXPECT_NEAR(At(0.7f, 0.7f).r, 0.5f, 0.02f);
  EXPECT_TRUE(IsColor(At(0.8f, 0), kBlack));
  // The half now comes from the sprite's colour instead of the texture. Any red left over would
  // mean a scaled copy of the old pixels was still in use.
  texture->Fill({0, 0, 1, 1});  // a new version of the same texture
  sr.color = {1, 1, 1, 0.5f};
  Capture();
  EXPECT_NEAR(At(0.7f, 0.7f).b, 0.5f, 0.02f);
  EXPECT_NEAR(At(0.7f, 0.7f).r, 0, 0.02f);
}

TEST_F(OffscreenDrawTest, FillMaterialHidesTheTopFraction) {
  auto& band = AddSprite("band", SolidSprite(kBlue, 100, 400));  // 1 x 4 units, y from -2 to 2
  band.GetMaterial().CopyPropertiesFromMaterial(Material(Material::kFillShader));
  // Three of the four units are hidden from the top, which leaves y from -2 to -1.
  band.GetMaterial().SetFloat(Material::kFillParameter, 0.75f);
  Capture();
  EXPECT_TRUE(IsColor(At(0, -1.9f), kBlue));
  EXPECT_TRUE(IsColor(At(0, -1.1f), kBlue));
  EXPECT_TRUE(IsColor(At(0, -0.9f), kBlack));
  band.GetMaterial().SetFloat(Material::kFillParameter, 1);
  Capture();
  EXPECT_TRUE(IsColor(At(0, -1.9f), kBlack));
  band.GetMaterial().SetFloat(Material::kFillParameter, 0);
  Capture();
  EXPECT_TRUE(IsColor(At(0, 1.9f), kBlue));
}

TEST_F(OffscreenDrawTest, MaskClipsSpritesInItsRangeToItsPiecesAndMovesWithItsNode) {
  Node& bottle = Node::Create("bottle");
  auto& mask = bottle.AddComponent<SpriteMask>();
  mask.backSortingOrder = 10;
  mask.frontSortingOrder = 11;
  // A union of two convex pieces: a square below and a triangle on top.
  mask.pieces = {{{-1, -2}, {1, -2}, {1, 0}, {-1, 0}}, {{-1, 0}, {1, 0}, {0, 1}}};
  // Larger than both pieces together, so the outline seen is the mask's and not the sprite's.
  auto& inside = AddSprite("band", SolidSprite(kBlue, 400, 400), 11, &bottle);
  inside.maskInteraction = MaskInteraction::VisibleInsideMask;
  auto& unmasked = AddSprite("glass", SolidSprite(kGreen, 50, 50), 11, &bottle);
  unmasked.GetNode().SetLocalPosition({-1.5f, 1.5f, 0});
  auto& wholly = AddSprite("inner", SolidSprite(kGreen, 20, 20), 11, &bottle);  // inside the square piece
  wholly.maskInteraction = MaskInteraction::VisibleInsideMask;
  wholly.GetNode().SetLocalPosition({-0.5f, -1.5f, 0});
  // Order 12 is past the mask's front order. Wanting a mask and having none, the sprite is not
  // drawn at all.
  auto& outOfRange = AddSprite("other", SolidSprite(kRed, 50, 50), 12);
  outOfRange.maskInteraction = MaskInteraction::VisibleInsideMask;
  outOfRange.GetNode().SetLocalPosition({0, -1, 0});

  Capture();
  EXPECT_TRUE(IsColor(At(0.5f, -1.5f), kBlue));
  EXPECT_TRUE(IsColor(At(-0.5f, -1.5f), kGreen));
  // At height y the triangle is 1 - y wide to each side, so 0.2 here.
  EXPECT_TRUE(IsColor(At(0, 0.8f), kBlue));
  EXPECT_TRUE(IsColor(At(0.8f, 0.8f), kBlack));  // beside the triangle
  EXPECT_TRUE(IsColor(At(1.5f, -1), kBlack));
  EXPECT_TRUE(IsColor(At(-1.5f, 1.5f), kGreen));
  EXPECT_TRUE(IsColor(At(0, -1), kBlue));  // the red sprite has no mask at order 12

  // The mask now spans x 0 to 2. The band still reaches left to -1, so black at -0.5 is the mask's
  // doing.
  bottle.SetLocalPosition({1, 0, 0});
  Capture();
  EXPECT_TRUE(IsColor(At(1.8f, -1.5f), kBlue));
  EXPECT_TRUE(IsColor(At(-0.5f, -1.5f), kBlack));
}

TEST_F(OffscreenDrawTest, TranslucentBandCutToARoundPieceBlendsOnceWithoutSeams) {
  // The cut band is a fan of triangles: where they meet, no pixel may be skipped or drawn twice.
  Node& bottle = Node::Create("bottle");
  auto& mask = bottle.AddComponent<SpriteMask>();
  mask.backSortingOrder = 10;
  mask.frontSortingOrder = 11;
  std::vector<Vec2> round;
  for (int k = 0; k < 24; ++k) {
    const float a = static_cast<float>(k) * 6.2831853f / 24;
    round.push_back({1.3f * std::cos(a), 1.3f * std::sin(a)});
  }
  mask.pieces = {round};
  auto& band = AddSprite("band", SolidSprite({0, 0, 1, 0.5f}, 400, 400), 11, &bottle);
  band.maskInteraction = MaskInteraction::VisibleInsideMask;
  Capture();
  // The piece reaches 130 pixels from (270, 480). These rows stay within 120 of it, so each one
  // crosses the piece, and the columns go out to 140, so each row starts and ends outside.
  for (int y = 360; y < 600; ++y) {
    int inside = 0, first = -1, last = -1;
    for (int x = 130; x < 410; ++x) {
      const Color c = frame.GetPixel(x, y);
      if (c.b < 0.02f) continue;
      // A pixel blended twice would come to 0.5 + 0.5 * 0.5 = 0.75.
      EXPECT_NEAR(c.b, 0.5f, 0.01f) << x << ", " << y;
      ++inside;
      if (first < 0) first = x;
      last = x;
    }
    ASSERT_GT(inside, 0) << y;
    // The piece is convex, so a row is one unbroken run: from 200 to 339 it must count 140 pixels.
    EXPECT_EQ(inside, last - first + 1) << "a gap on row " << y;
  }
}

TEST_F(OffscreenDrawTest, TurnedSpriteKeepsItsTextureTheRightWayRound) {
  // Left half red, right half green; top rows blue.
  auto texture = Texture::Create(100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) texture->SetPixel(x, y, y < 20 ? kBlue : x < 50 ? kRed : kGreen);
  auto& sr = AddSprite("turned", Sprite::FromTexture(texture));
  // A quarter turn takes (x, y) to (-y, x): the red point (-0.3, -0.1) is looked up at (0.1,
  // -0.3).
  sr.GetNode().SetLocalEulerAngles({0, 0, 90});  // anticlockwise: the left half goes down, the top left
  Capture();
  EXPECT_TRUE(IsColor(At(0.1f, -0.3f), kRed));
  EXPECT_TRUE(IsColor(At(0.1f, 0.3f), kGreen));
  EXPECT_TRUE(IsColor(At(-0.45f, 0), kBlue));
  EXPECT_TRUE(IsColor(At(0.6f, 0), kBlack));
  sr.GetNode().SetLocalEulerAngles({0, 0, 30});
  sr.color = {1, 1, 1, 0.5f};
  Capture();
  const float c = std::cos(0.5236f), s = std::sin(0.5236f);
  // Turns a point of the sprite by the same 30 degrees (0.5236 radians) to find where it lies in
  // the world.
  const auto local = [&](float x, float y) { return At(c * x - s * y, s * x + c * y); };
  EXPECT_NEAR(local(-0.3f, 0).r, 0.5f, 0.02f);
  EXPECT_NEAR(local(0.3f, 0).g, 0.5f, 0.02f);
  EXPECT_NEAR(local(0, 0.45f).b, 0.5f, 0.02f);
  EXPECT_TRUE(IsColor(local(0.6f, 0.4f), kBlack));
}

TEST_F(OffscreenDrawTest, LineShadesFromStartToEndColour) {
  auto& line = Node::Create("line").AddComponent<LineRenderer>();
  line.positions = {Vec3{-2, 0, 0}, Vec3{2, 0, 0}};
  line.startColor = kRed;
  line.endColor = kBlue;
  line.width = 0.2f;
  Capture();
  // A fortieth of the way along, so red should be about 0.975.
  EXPECT_GT(At(-1.9f, 0).r, 0.9f);
  EXPECT_GT(At(1.9f, 0).b, 0.9f);
  EXPECT_TRUE(IsColor(At(0, 0.2f), kBlack));
}

TEST_F(OffscreenDrawTest, ScreenshotIsAPngOfTheScreenSize) {
  AddSprite("red", SolidSprite(kRed));
  const auto path = std::filesystem::temp_directory_path() / "decant_render_shot.png";
  std::string error;
  ASSERT_TRUE(RenderSystem::Current().SaveScreenshot(path, error)) << error;
  Texture shot(0, 0);
  ASSERT_TRUE(LoadImageFile(path, shot, error)) << error;
  std::filesystem::remove(path);
  EXPECT_EQ(shot.Width(), 540);
  EXPECT_EQ(shot.Height(), 960);
  EXPECT_TRUE(IsColor(shot.GetPixel(270, 480), kRed));
  EXPECT_TRUE(IsColor(shot.GetPixel(10, 10), kBlack));

  // The capture must take on the new size by itself. At no longer fits this screen, so only the
  // size is checked.
  ASSERT_TRUE(RenderSystem::Current().SetScreenSize(300, 200, error)) << error;
  Capture();
  EXPECT_EQ(frame.Width(), 300);
  EXPECT_EQ(frame.Height(), 200);
}

TEST(ImageCodec, PngRoundTripAndDamagedBytes) {
  Texture texture(3, 2);
  texture.SetPixel(0, 0, {1, 0, 0, 1});
  texture.SetPixel(2, 1, {0, 0, 1, 0.5f});
  std::vector<std::uint8_t> png;
  std::string error;
  ASSERT_TRUE(EncodePng(texture, png, error)) << error;
  // Starts at another size to show that decoding replaces the size as well as the pixels.
  Texture back(500, 500);
  ASSERT_TRUE(DecodeImage(png, back, error)) << error;
  EXPECT_EQ(back.Width(), 3);
  EXPECT_EQ(back.Height(), 2);
  EXPECT_EQ(back.Pixels(), texture.Pixels());

  const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
  EXPECT_FALSE(DecodeImage(junk, back, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(back.Width(), 3);  // untouched
  // PNG does not allow a width or height of zero.
  EXPECT_FALSE(EncodePng(Texture(0, 0), png, error));
}

}  // namespace

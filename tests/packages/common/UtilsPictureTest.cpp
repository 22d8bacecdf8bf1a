/*
 * Covers the Utils helpers between game data and the screen: textures to and from Base64 PNG text,
 * sprites made of textures, pixel offsets against world offsets, and pointer positions turned into
 * nodes or world points. Each test creates its own Engine first and then builds the few nodes or
 * textures it needs in code.
 */
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "packages/common/util/Utils.h"

#include <gtest/gtest.h>

using namespace engine;
using Common::Utils;

namespace {

TEST(UtilsPicture, TextureSurvivesBase64AndPng) {
  Engine engine;
  auto texture = render::Texture::Create(4, 3);
  texture->SetPixel(0, 0, {1, 0, 0, 1});
  texture->SetPixel(3, 2, {0, 1, 0, 0.5f});
  const std::string text = Utils::TextureToBase64(*texture);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.rfind("iVBORw0KGgo", 0), 0u);  // the PNG signature
  auto back = Utils::Base64ToTexture(text);
  EXPECT_EQ(back->Width(), 4);  // the image's own size, not 500 x 500
  EXPECT_EQ(back->Height(), 3);
  // Compared exactly, so the half-transparent pixel has to keep its alpha through the PNG.
  EXPECT_EQ(back->Pixels(), texture->Pixels());

  auto sprite = Utils::TextureToSprite(back);
  EXPECT_EQ(sprite->rect, (render::PixelRect{0, 0, 4, 3}));
  EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0.5f}));
}

TEST(UtilsPicture, DamagedTextGivesALoggedStandIn) {
  Engine engine;
  LogCapture log;
  for (const char* bad : {"not base64!", "aGVsbG8="}) {  // the second is Base64 but not an image
    auto texture = Utils::Base64ToTexture(bad);
    ASSERT_TRUE(texture);
    // Bad text never gives a null texture here: the caller gets one whose first pixel is magenta,
    // and one error is logged per text.
    EXPECT_EQ(texture->GetPixel(0, 0), (Color{1, 0, 1, 1}));
  }
  EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(UtilsPicture, PixelAndWorldOffsetsAreInverse) {
  Engine engine;
  auto& sr = Node::Create("sprite").AddComponent<render::SpriteRenderer>();
  sr.sprite = render::Sprite::FromTexture(render::Texture::Create(200, 100));  // 2 x 1 units
  sr.GetNode().SetLocalScale({2, 2, 1});
  sr.GetNode().SetLocalPosition({5, 5, 0});
  struct Case {
    // Pixels count from the lower left corner, world offsets from the sprite's centre. At 100
    // pixels per unit and scale 2, pixel (50, 75) gives (50 - 100) / 100 * 2 = -1 and (75 - 50) /
    // 100 * 2 = 0.5. The node's position of (5, 5) does not enter.
    Vec2 px, world;
  } cases[] = {{{0, 0}, {-2, -1}}, {{200, 100}, {2, 1}}, {{100, 50}, {0, 0}}, {{50, 75}, {-1, 0.5f}}};
  for (const Case& c : cases) {
    const Vec2 world = Utils::GetPxToWorldPos(sr, c.px);
    EXPECT_NEAR(world.x, c.world.x, 1e-4f);
    EXPECT_NEAR(world.y, c.world.y, 1e-4f);
    const Vec2 px = Utils::GetWorldToPxPos(sr, c.world);
    EXPECT_NEAR(px.x, c.px.x, 1e-3f);
    EXPECT_NEAR(px.y, c.px.y, 1e-3f);
  }
}

TEST(UtilsPointer, PointerOverNodeAndTagsInHitOrder) {
  Engine engine;
  Node& canvas = Node::Create("canvas");
  canvas.AddComponent<ui::Canvas>();
  canvas.AddComponent<ui::GraphicRaycaster>();
  auto& back = Node::Create("back", &canvas).AddComponent<ui::Image>();
  back.tag = "Guide";
  auto& front = Node::Create("front", &canvas).AddComponent<ui::Image>();
  front.tag = "Guide";
  Node::Create("other", &canvas).AddComponent<ui::Image>().tag = "Other";

  // Images without layout fill the canvas.
  EXPECT_TRUE(Utils::IsPointerOverNode({10, 10}));
  // Later siblings lie on top, so front is hit before back. "other" lies above both but is
  // filtered out by its tag.
  EXPECT_EQ(Utils::IsPointerOverNode({10, 10}, "Guide"), (std::vector<Node*>{&front.GetNode(), &back.GetNode()}));
  EXPECT_TRUE(Utils::IsPointerOverNode({10, 10}, "Nothing").empty());
  canvas.SetActive(false);
  EXPECT_FALSE(Utils::IsPointerOverNode({10, 10}));
}

TEST(UtilsPointer, ScreenToWorldPointThroughTheCamera) {
  Engine engine;
  auto& cam = Node::Create("cam").AddComponent<render::Camera>();
  cam.orthographicSize = 4.8f;
  const Vec3 world = Utils::ScreenToWorldPoint({540, 960, 10}, cam);
  // The orthographic size is half the view's height, so 4.8 is its top edge, and 4.8 * 540 / 960 =
  // 2.7 its right edge.
  EXPECT_NEAR(world.x, 2.7f, 1e-4f);
  EXPECT_NEAR(world.y, 4.8f, 1e-4f);
  EXPECT_NEAR(world.z, 10, 1e-4f);
}

}  // namespace

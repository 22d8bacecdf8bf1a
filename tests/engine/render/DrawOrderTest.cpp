/*
 * Checks the order in which drawables reach the backend and how they are batched. The world comes
 * first, by sorting order and then tree order, and canvases follow by their own order. Each test
 * builds nodes, runs a frame and reads back the names of what was drawn; a null backend counts the
 * calls.
 */
#include "RenderFixture.h"

#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <vector>

using namespace engine;
using namespace engine::render;

namespace {

class DrawOrderTest : public RenderTest {
 protected:
  void SetUp() override {
    UseNullBackend();
    // Without an enabled camera the world part of the list would be empty.
    AddCamera();
  }
  // Reflects the last frame, so scene changes show only after another Frame.
  std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (const Drawable* d : RenderSystem::Current().LastDrawOrder()) names.push_back(d->GetNode().Name());
    return names;
  }
};

TEST_F(DrawOrderTest, WorldBySortingOrderStableByTreeOrderThenCanvases) {
  auto sprite = SolidSprite({1, 0, 0});
  Node& parent = Node::Create("parent");
  AddSprite("a2", sprite, 2);
  AddSprite("b1", sprite, 1, &parent);
  AddSprite("c1", sprite, 1);
  auto& line = Node::Create("line0").AddComponent<LineRenderer>();
  line.positions = {Vec3{0, 0, 0}, Vec3{1, 1, 0}};
  AddSprite("d-1", sprite, -1, &parent);

  Node& top = Node::Create("top");
  // Canvas orders compare among canvases alone: the one at -3 draws before this one but still
  // after the world sprite at order 2.
  top.AddComponent<ui::Canvas>().sortingOrder = 5;
  Node::Create("top-img", &top).AddComponent<ui::Image>();
  Node& low = Node::Create("low");
  low.AddComponent<ui::Image>();  // before its canvas, on the canvas's own node
  low.AddComponent<ui::Canvas>().sortingOrder = -3;
  Node::Create("low-img1", &low).AddComponent<ui::Image>();
  Node::Create("low-img2", &low).AddComponent<ui::Image>();

  Frame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"d-1", "line0", "b1", "c1", "a2", "low", "low-img1", "low-img2", "top-img"}));

  // Hidden, disabled and destroyed drawables drop out; moving a sibling changes ties.
  parent.SetActive(false);
  // Created last but moved to the front, so it draws before its siblings yet after the image on
  // the canvas's own node.
  Node::Create("low-img0", &low).AddComponent<ui::Image>().GetNode().SetAsFirstSibling();
  line.SetEnabled(false);
  Frame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"c1", "a2", "low", "low-img0", "low-img1", "low-img2", "top-img"}));
  Node::Destroy(&top);
  Frame();
  Frame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"c1", "a2", "low", "low-img0", "low-img1", "low-img2"}));
}

TEST_F(DrawOrderTest, NothingOfTheWorldWithoutACameraButCanvasesStill) {
  Camera::Main()->SetEnabled(false);
  AddSprite("s", SolidSprite({1, 1, 1}), 0);
  Node& canvas = Node::Create("canvas");
  canvas.AddComponent<ui::Canvas>();
  Node::Create("img", &canvas).AddComponent<ui::Image>();
  Frame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"img"}));
}

TEST_F(DrawOrderTest, SpritesOfOneTextureShareADrawCall) {
  // The cast holds because SetUp chose the null backend.
  auto& backend = static_cast<NullBackend&>(RenderSystem::Current().Backend());
  auto a = SolidSprite({1, 0, 0});
  auto b = SolidSprite({0, 1, 0});
  for (int i = 0; i < 3; ++i) AddSprite("a", a, 0);
  AddSprite("b", b, 1);
  // This shares a texture with the first three sprites but cannot join their batch, since b is
  // drawn between them: a a a, b, a makes three calls.
  AddSprite("a-again", a, 2);
  Frame();
  EXPECT_EQ(backend.DrawCalls(), 3);
  EXPECT_EQ(backend.Quads(), 5u);  // a sprite is one quad for the backend
  EXPECT_EQ(backend.Triangles(), 0u);
}

}  // namespace

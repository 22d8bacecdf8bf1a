/*
 * Tests which graphics lie under a screen point and in what order they are reported, front to
 * back. Each test builds canvases and images, then asks for the hits by name. No frame is stepped
 * in between, so the answers must follow the tree, the flags and the screen size as they are at
 * the moment of the call.
 */
#include "engine/boot/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

// 540 x 960 screen: a 1080 x 1920 canvas is drawn at half scale.
class EventSystemTest : public ::testing::Test {
 protected:
  Engine engine;
  // The raycaster is optional because a canvas without one is drawn but never hit.
  Node& AddCanvas(const std::string& name, int order, bool raycaster = true) {
    Node& node = Node::Create(name);
    node.AddComponent<Canvas>().sortingOrder = order;
    if (raycaster) node.AddComponent<GraphicRaycaster>();
    return node;
  }
  // An image of `size` canvas units centred at canvas point `at`.
  Image& AddImage(const std::string& name, Node& parent, Vec2 at, Vec2 size) {
    Node& node = Node::Create(name, &parent);
    auto& layout = node.AddComponent<RectTransform>();
    // With both anchors in the lower-left corner, the anchored position is a canvas point and the
    // size delta is the full size.
    layout.anchorMin = layout.anchorMax = {0, 0};
    layout.anchoredPosition = at;
    layout.sizeDelta = size;
    return node.AddComponent<Image>();
  }
  std::vector<std::string> Hits(Vec2 screen) {
    std::vector<std::string> names;
    for (Graphic* g : EventSystem::RaycastAll(screen)) names.push_back(g->GetNode().Name());
    return names;
  }
};

TEST_F(EventSystemTest, TopCanvasFirstThenGraphicsInReverseTreeOrder) {
  Node& low = AddCanvas("low", 0);
  Node& high = AddCanvas("high", 10);
  AddImage("low-back", low, {540, 960}, {1080, 1920});
  AddImage("low-front", low, {540, 960}, {200, 200});
  AddImage("high-panel", high, {540, 960}, {400, 400});
  // Has no layout of its own, so the child's position still counts from the canvas corner.
  Node& group = Node::Create("group", &high);
  AddImage("high-button", group, {540, 960}, {100, 100});
  AddImage("elsewhere", high, {100, 100}, {50, 50});

  // The screen point doubles to canvas point (540, 960), the centre of four of the images. The
  // higher sorting order comes first, and within a canvas the later graphic precedes the earlier.
  EXPECT_EQ(Hits({270, 480}), (std::vector<std::string>{"high-button", "high-panel", "low-front", "low-back"}));
  EXPECT_EQ(EventSystem::Raycast({270, 480})->GetNode().Name(), "high-button");
  EXPECT_EQ(Hits({50, 50}), (std::vector<std::string>{"elsewhere", "low-back"}));  // canvas units halve

  // Moving a sibling to the front, turning raycasting off, hiding a branch.
  high.Find("high-panel")->SetAsLastSibling();
  // The panel now comes after the group in the tree, so it passes the button inside that group.
  EXPECT_EQ(Hits({270, 480}).front(), "high-panel");
  high.Find("high-panel")->GetComponent<Image>()->raycastTarget = false;
  // Hiding the group takes its button out of the hits, and with the panel's flag off nothing of
  // the upper canvas is left at this point.
  group.SetActive(false);
  EXPECT_EQ(Hits({270, 480}), (std::vector<std::string>{"low-front", "low-back"}));
}

TEST_F(EventSystemTest, CanvasWithoutRaycasterLetsThePointerThrough) {
  Node& overlay = AddCanvas("overlay", 100, false);
  AddImage("picture", overlay, {540, 960}, {1080, 1920});
  EXPECT_TRUE(Hits({270, 480}).empty());
  // The same picture becomes a hit once the raycaster is there, with nothing else changed.
  overlay.AddComponent<GraphicRaycaster>();
  EXPECT_EQ(Hits({270, 480}), (std::vector<std::string>{"picture"}));
}

TEST_F(EventSystemTest, LayoutFollowsTheScreenSize) {
  Node& canvas = AddCanvas("canvas", 0);
  auto& corner = AddImage("corner", canvas, {0, 0}, {216, 192});  // lower-left tenth
  // Moves the image's lower-left corner onto the canvas corner. With the centred pivot, three
  // quarters of it would lie off the canvas.
  corner.GetNode().GetComponent<RectTransform>()->pivot = {0, 0};
  // At half scale the image covers 108 x 96 pixels, so x = 100 is inside and x = 110 is just
  // outside.
  EXPECT_FALSE(Hits({100, 90}).empty());
  EXPECT_TRUE(Hits({110, 90}).empty());
  std::string error;
  // At this size one canvas unit is one pixel and the edge moves to x = 216, between the two
  // points below.
  ASSERT_TRUE(engine.Render().SetScreenSize(1080, 1920, error));
  EXPECT_FALSE(Hits({210, 190}).empty());
  EXPECT_TRUE(Hits({220, 190}).empty());
}

}  // namespace

/*
 * Checks where the layout puts nodes and what fade, clip and input state it gives them, without
 * drawing anything. The tests build nodes under the fixture's 1080 x 1920 canvas, change their
 * fields and ask UiLayout again through Bounds or Find, with no engine frame in between, so a
 * later expectation in a test also shows that the change was picked up. The safe area test needs
 * no nodes and works in screen pixels.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, AnchorsPivotPositionAndSizeInTheParentsRectangle) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    UiRect want;
  };
  // Between spread anchors the size is added to the anchors' span: the margins case is 1080 - 40 =
  // 1040 wide and, centred, runs from 20 to 1060. With the anchors together it is the whole size,
  // laid out round the pivot.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {{440, 910}, {640, 1010}}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}, {{960, 1840}, {1060, 1890}}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {{20, 50}, {1060, 1870}}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 160}, {{0, 1760}, {1080, 1920}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node& node = Node::Create(c.name, &canvasNode);
    auto& rect = node.AddComponent<RectTransform>();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.anchoredPosition = c.position;
    rect.sizeDelta = c.size;
    ExpectRect(Bounds(node), c.want);
  }
}

TEST_F(LayoutTest, OffsetsMoveOneCornerAndKeepTheOther) {
  Node& node = Node::Create("root", &canvasNode);
  auto& rect = node.AddComponent<RectTransform>();
  rect.Stretch();
  rect.SetOffsetMin({0, 60});     // the bottom bar of a phone
  rect.SetOffsetMax({0, -120});   // the notch
  // Each offset counts from its own anchor corner, so the top is 1920 - 120 = 1800.
  ExpectRect(Bounds(node), {{0, 60}, {1080, 1800}});
  EXPECT_EQ(rect.OffsetMin(), (Vec2{0, 60}));
  EXPECT_EQ(rect.OffsetMax(), (Vec2{0, -120}));
}

TEST_F(LayoutTest, ANodesOwnPositionTurnAndScaleApplyAboutItsPivot) {
  Node& panel = AddRect("panel", {100, 100}, {400, 200});
  Node& child = AddRect("child", {0, 0}, {100, 100}, &panel);
  panel.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};  // the panel's centre is (300, 200) now
  // The anchored position places the pivot, which stays at (100, 100), so the left edge moves to
  // 100 - 0.5 * 400 = -100.
  ExpectRect(Bounds(panel), {{-100, 0}, {300, 200}});
  panel.SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(Bounds(panel), {{0, 50}, {200, 150}});
  ExpectRect(Bounds(child), {{0, 50}, {50, 100}});
  panel.SetLocalPosition({10, -10, 0});
  // The local position is added on top of the anchored one, and the child moves along with its
  // parent.
  ExpectRect(Bounds(child), {{10, 40}, {60, 90}});
  panel.SetLocalScale({1, 1, 1});
  panel.SetLocalPosition({});
  panel.SetLocalEulerAngles({0, 0, 90});  // a quarter turn about (100, 100)
  // The bounds stay screen-aligned, so the turned 400 x 200 panel measures 200 x 400.
  ExpectRect(Bounds(panel), {{0, -100}, {200, 300}});
  panel.SetLocalScale({0, 0, 1});
  EXPECT_FALSE(UiLayout::Find(panel)->Contains({100, 100}));  // scaled to nothing covers nothing
}

TEST_F(LayoutTest, VerticalGroupStacksVisibleChildrenAndFitsItsHeight) {
  Node& content = Node::Create("content", &canvasNode);
  auto& rect = content.AddComponent<RectTransform>();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, 10};
  auto& group = content.AddComponent<VerticalLayoutGroup>();
  group.padding = {20, 20, 10, 30};
  group.spacing = 5;
  group.fitHeight = true;
  Node& a = AddRect("a", {999, 999}, {0, 100}, &content);  // the group places it, not its position
  // Sits between a and b, so showing it later has to push b down.
  Node& hidden = AddRect("hidden", {}, {0, 50}, &content);
  Node& b = AddRect("b", {}, {300, 200}, &content);
  hidden.SetActive(false);
  ExpectRect(Bounds(a), {{20, 1810}, {1060, 1910}});
  ExpectRect(Bounds(b), {{20, 1605}, {1060, 1805}});
  ExpectRect(Bounds(content), {{0, 1575}, {1080, 1920}});  // 10 + 100 + 5 + 200 + 30
  group.childControlWidth = false;
  // With its own width of 300, b is centred between the paddings: 540 - 150 = 390.
  ExpectRect(Bounds(b), {{390, 1605}, {690, 1805}});
  hidden.SetActive(true);
  // The shown child takes its height and one more spacing, 50 + 5 = 55.
  ExpectRect(Bounds(b), {{390, 1550}, {690, 1750}});
}

TEST_F(LayoutTest, CanvasGroupsMultiplyAndMasksIntersect) {
  Node& outer = AddRect("outer", {100, 100}, {800, 800});
  Node& inner = AddRect("inner", {100, 100}, {800, 800}, &outer);
  Node& leaf = AddRect("leaf", {0, 0}, {50, 50}, &inner);
  auto& outerGroup = outer.AddComponent<CanvasGroup>();
  outerGroup.alpha = 0.5f;
  outerGroup.interactable = false;
  auto& innerGroup = inner.AddComponent<CanvasGroup>();
  innerGroup.alpha = 0.5f;
  innerGroup.blocksRaycasts = false;
  outer.AddComponent<RectMask2D>();
  inner.AddComponent<RectMask2D>();
  Placement p = *UiLayout::Find(leaf);
  EXPECT_FLOAT_EQ(p.alpha, 0.25f);
  EXPECT_FALSE(p.interactable);
  EXPECT_FALSE(p.blocksRaycasts);
  ASSERT_TRUE(p.clip);
  // Outer covers 100 to 900 and inner 200 to 1000 on both axes; the leaf gets what they share.
  ExpectRect(*p.clip, {{200, 200}, {900, 900}});
  // Cuts off the outer group only: inner's own 0.5 still counts.
  innerGroup.ignoreParentGroups = true;
  p = *UiLayout::Find(leaf);
  EXPECT_FLOAT_EQ(p.alpha, 0.5f);
  EXPECT_TRUE(p.interactable);
  outerGroup.SetEnabled(false);
  innerGroup.SetEnabled(false);
  EXPECT_FLOAT_EQ(UiLayout::Find(leaf)->alpha, 1);
}

TEST_F(LayoutTest, SafeAreaIsTheScreenUnlessSetAndStaysOnIt) {
  // A name before :: is looked up among types and namespaces only, so the fixture's Screen
  // function does not hide this class.
  EXPECT_EQ(Screen::SafeArea(), (UiRect{{0, 0}, {540, 960}}));
  Screen::SetSafeArea(UiRect{{0, 30}, {540, 900}});
  EXPECT_EQ(Screen::SafeArea(), (UiRect{{0, 30}, {540, 900}}));
  Screen::SetSafeArea(UiRect{{-10, 0}, {600, 2000}});
  EXPECT_EQ(Screen::SafeArea(), (UiRect{{0, 0}, {540, 960}}));
  // Clears the override, which is set through the class and not through a test object.
  Screen::SetSafeArea(std::nullopt);
  EXPECT_EQ(Screen::SafeArea(), (UiRect{{0, 0}, {540, 960}}));
}

}  // namespace

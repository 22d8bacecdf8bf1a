/*
 * Scrolls a masked list of buttons by drag, glide, wheel and direct setting, and checks where the
 * content stops and which rows take clicks. Position() is the content's anchored y: 0 shows the
 * top of the list, 1400 its end, and it grows as the finger moves up. Gestures go through the
 * fixture's pointer helpers, a frame per event, and the rows' listeners record their index in
 * clicked. Tests that need an exact resting place turn inertia off first.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A viewport of 800 x 600 at (100, 600) over ten rows of 200: 1400 units do not fit.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest() {
    Node& view = AddRect("view", {100, 600}, {800, 600});
    view.AddComponent<Image>();
    view.AddComponent<RectMask2D>();
    scroll = &view.AddComponent<ScrollRect>();
    Node& contentNode = Node::Create("content", &view);
    content = &contentNode.AddComponent<RectTransform>();
    // Anchored and pivoted at the viewport's top edge, the content grows downward as rows are
    // added, and its y is the distance scrolled.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    contentNode.AddComponent<VerticalLayoutGroup>().fitHeight = true;
    for (int i = 0; i < 10; ++i) {
      Node& row = AddRect("row" + std::to_string(i), {}, {0, 200}, &contentNode);
      row.AddComponent<Image>();
      row.AddComponent<Button>().AddListener([this, i] { clicked.push_back(i); });
    }
    scroll->content = content;
    engine.Frame();
  }
  float Position() const { return content->anchoredPosition.y; }
  // Moves in equal steps with a frame for each, then releases where the last step ended. Fewer
  // steps make a faster drag.
  void Drag(Vec2 from, float up, int steps = 5) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo({from.x, from.y + up * static_cast<float>(i) / static_cast<float>(steps)});
    Release({from.x, from.y + up});
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<int> clicked;
};

TEST_F(ScrollRectTest, ADragMovesTheContentWithTheFingerAndClicksNothing) {
  scroll->inertia = false;
  Drag({500, 700}, 300);
  EXPECT_NEAR(Position(), 300, 1);
  EXPECT_TRUE(clicked.empty());
  // The normalized position runs the other way: 1 at the top, 0 at the end.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 300.f / 1400, 1e-3f);
  // A tap clicks the row under it: 300 up, the top row is now row 1 at 1000..1200.
  Tap({500, 1100});
  EXPECT_EQ(clicked, (std::vector<int>{2}));
}

TEST_F(ScrollRectTest, ItNeverLeavesItsEnds) {
  scroll->inertia = false;
  Drag({500, 1100}, -400);
  EXPECT_EQ(Position(), 0);
  // Three drags ask for 1500 units, 100 more than there are.
  Drag({500, 650}, 500);
  Drag({500, 650}, 500);
  Drag({500, 650}, 500);
  EXPECT_NEAR(Position(), 1400, 1);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(Position(), 700, 1);
}

TEST_F(ScrollRectTest, ReleasedItGlidesOnAndSlowsDown) {
  // Three steps cover 100 units a frame, quick enough to leave speed behind. Inertia is left at
  // its default here.
  Drag({500, 700}, 300, 3);
  const float released = Position();
  const float speed = scroll->Velocity();
  EXPECT_GT(speed, 1000);
  engine.Frames(10);
  EXPECT_GT(Position(), released + 100);
  EXPECT_LT(scroll->Velocity(), speed);
  engine.Frames(600);
  // The speed has to reach exactly zero, not just become small.
  EXPECT_EQ(scroll->Velocity(), 0);
  EXPECT_LE(Position(), 1400.5f);
}

TEST_F(ScrollRectTest, TheWheelScrollsWhatIsUnderThePointer) {
  engine.GetInput().QueuePointerMove(Screen({500, 900}));
  engine.GetInput().QueueWheel(-2);  // toward the user: further down the list
  engine.Frame();
  // One wheel step is 80 units, so two give 160. The five steps back would be 400 and stop at the
  // top.
  EXPECT_NEAR(Position(), 160, 1e-3f);
  engine.GetInput().QueueWheel(5);
  engine.Frame();
  EXPECT_EQ(Position(), 0);
  // Not over the list: nothing moves.
  engine.GetInput().QueuePointerMove(Screen({1000, 1700}));
  engine.GetInput().QueueWheel(-2);
  engine.Frame();
  EXPECT_EQ(Position(), 0);
}

TEST_F(ScrollRectTest, RowsOutsideTheViewportTakeNoTaps) {
  Tap({500, 500});  // row 3 lies here, below the viewport
  EXPECT_TRUE(clicked.empty());
  Tap({500, 650});
  // Unscrolled, row 2 spans 600 to 800, just inside the viewport's lower edge.
  EXPECT_EQ(clicked, (std::vector<int>{2}));
}

TEST_F(ScrollRectTest, ShortContentStaysAtTheTopAndDisabledItStaysPut) {
  // Three rows of 200 fill the viewport's 600 exactly, which leaves nothing to scroll.
  for (int i = 3; i < 10; ++i) content->GetNode().Find("row" + std::to_string(i))->SetActive(false);
  scroll->inertia = false;
  Drag({500, 700}, 300);
  engine.Frame();
  EXPECT_EQ(Position(), 0);
  // With the rows back there is room to scroll again, so a list that stays put does so because it
  // is disabled. Find has to reach inactive rows for this, as its result is used directly.
  for (int i = 3; i < 10; ++i) content->GetNode().Find("row" + std::to_string(i))->SetActive(true);
  scroll->SetEnabled(false);
  Drag({500, 700}, 300);
  EXPECT_EQ(Position(), 0);
}

}  // namespace

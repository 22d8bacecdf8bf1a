/*
 * Drives buttons with simulated pointer presses and counts the clicks that arrive. A click needs
 * the press and the release on the same button, and the button must be interactable and not
 * covered by something that blocks the pointer. Further tests queue several pointer events into
 * one frame, and change or destroy the button between press and release or from within its own
 * click handler.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    Node& node = AddRect("button", {400, 400}, {200, 100});
    image = &node.AddComponent<Image>();
    button = &node.AddComponent<Button>();
    button->AddListener([this] { ++clicks; });
    engine.Frame();
  }
  // The first point is the middle of the button, 400 + 200 / 2 and 400 + 100 / 2. The second lies
  // outside it.
  static constexpr Vec2 kOn{500, 450}, kOff{900, 900};
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, PressAndReleaseOnItClicksAndTintsWhileHeld) {
  Press(kOn);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(image->tint, button->pressedColor);
  EXPECT_EQ(clicks, 0);
  Release(kOn);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image->tint, button->normalColor);
  // Released elsewhere: no click.
  Press(kOn);
  Release(kOff);
  EXPECT_EQ(clicks, 1);
  // Pressed elsewhere and released on it: no click either.
  Press(kOff);
  Release(kOn);
  EXPECT_EQ(clicks, 1);
}

// The script's taps back to back: a frame holds the first's release and the second's press.
TEST_F(ButtonTest, TapsBackToBackEachReachTheirOwnButton) {
  Node& other = AddRect("other", {400, 700}, {200, 100});
  other.AddComponent<Image>();
  int others = 0;
  other.AddComponent<Button>().AddListener([&] { ++others; });
  for (int i = 0; i < 2; ++i) {
    engine.GetInput().QueuePointerDown(Screen(kOn));
    engine.Frame();
    engine.GetInput().QueuePointerUp(Screen(kOn));
    // Queued behind the release, so one frame must handle both in order. Taking the press first
    // would lose the first button's click.
    engine.GetInput().QueuePointerDown(Screen({500, 750}));
    engine.Frame();
    engine.GetInput().QueuePointerUp(Screen({500, 750}));
    engine.Frame();
  }
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(others, 2);
  // A quick click: both in one frame.
  engine.GetInput().QueuePointerDown(Screen(kOn));
  engine.GetInput().QueuePointerUp(Screen(kOn));
  engine.Frame();
  EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, ALabelOnTheButtonPassesTheTapOn) {
  auto& label = AddRect("label", {0, 0}, {200, 100}, &button->GetNode()).AddComponent<Text>();
  // The label spans the button and is its child, so it is what the pointer hits. The click has to
  // find its way up to the button.
  label.raycastTarget = true;
  Tap(kOn);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NotInteractableShowsDisabledAndRunsNothing) {
  button->interactable = false;
  engine.Frame();
  EXPECT_EQ(image->tint, button->disabledColor);
  Tap(kOn);
  EXPECT_EQ(clicks, 0);
  // Turned back on so that from here only the group can disable the button.
  button->interactable = true;
  auto& group = button->GetNode().AddComponent<CanvasGroup>();
  group.interactable = false;
  engine.Frame();
  EXPECT_EQ(image->tint, button->disabledColor);
  Tap(kOn);
  EXPECT_EQ(clicks, 0);
  group.interactable = true;
  Tap(kOn);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, WhatCoversItTakesTheTapUnlessItLetsThePointerThrough) {
  // Added after the button, so it is drawn over it. It has no handler of its own, and still the
  // tap must not reach what lies beneath.
  auto& cover = AddRect("cover", {0, 0}, {1080, 1920}).AddComponent<Image>();
  Tap(kOn);
  EXPECT_EQ(clicks, 0);
  auto& group = cover.GetNode().AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  Tap(kOn);
  EXPECT_EQ(clicks, 1);
  // A canvas drawn above, with a raycaster, covers it too.
  group.blocksRaycasts = true;
  // Hidden so that only the canvas added next can stop the tap.
  cover.GetNode().SetActive(false);
  Node& top = Node::Create("top");
  top.AddComponent<Canvas>().sortingOrder = 10;
  top.AddComponent<GraphicRaycaster>();
  Node& popupBg = Node::Create("bg", &top);
  popupBg.AddComponent<Image>();  // no layout: it fills the canvas
  Tap(kOn);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AHandlerThatHidesTheButtonOrAddsHandlersIsSafe) {
  button->AddListener([this] {
    button->GetNode().SetActive(false);
    // Grows the list of handlers while a click is going through it. A handler added this way first
    // runs on the next click.
    button->AddListener([this] { clicks += 100; });
  });
  Tap(kOn);
  EXPECT_EQ(clicks, 1);
  button->GetNode().SetActive(true);
  Tap(kOn);
  // The second tap adds 1 from the first handler and 100 from the one added during the first tap.
  // The one added during this tap stays silent, or the count would be 202.
  EXPECT_EQ(clicks, 102);
}

TEST_F(ButtonTest, ADestroyedButtonIsLetGoOf) {
  Press(kOn);
  Node::Destroy(&button->GetNode());
  // The node is removed in this frame while the press is still held, so the button pointer must
  // not be used after it.
  engine.Frame();
  Release(kOn);  // nothing to click, nothing to crash on
  EXPECT_EQ(clicks, 0);
}

}  // namespace

/*
 * Runs the common widgets inside a real engine: the tags, handlers and click sounds of UIButton,
 * the hit area of UIImage, the sizing of UIBgAdapter and the underline of UIText. WidgetTest
 * supplies a canvas, a helper that places rectangles on it, and taps that pass through the input
 * queue and two frames. UnderlineTest builds on it with an offscreen SDL backend and reads the
 * drawn pixels back.
 */
#include "engine/boot/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/widgets/UIBgAdapter.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIImage.h"
#include "packages/common/widgets/UIText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A 1080 x 1920 canvas on a 540 x 960 screen.
class WidgetTest : public ::testing::Test {
 protected:
  explicit WidgetTest(EngineOptions options = {}) : engine(std::move(options)) {
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<ui::GraphicRaycaster>();
  }
  Node& AddRect(const std::string& name, Vec2 at, Vec2 size, Node* parent = nullptr) {
    Node& node = Node::Create(name, parent ? parent : &canvas);
    auto& rect = node.AddComponent<ui::RectTransform>();
    // With anchors and pivot in the lower left corner, the position is the rectangle's own corner
    // inside its parent, and sizeDelta is its full size.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return node;
  }
  void Tap(Vec2 canvasPoint) {
    // The canvas has twice the screen's resolution, so canvas (200, 200) is tapped at screen (100,
    // 100). Press and release are handled in separate frames.
    engine.GetInput().QueuePointerDown(canvasPoint * 0.5f);
    engine.Frame();
    engine.GetInput().QueuePointerUp(canvasPoint * 0.5f);
    engine.Frame();
  }
  // Has to stay above canvas: members are initialised in the order declared, and the engine must
  // be there before Node::Create runs.
  Engine engine;
  Node& canvas = Node::Create("Canvas");
};

TEST_F(WidgetTest, AButtonNamesItselfAfterItsPathFromTheSixteenthCharacterOn) {
  struct Case {
    const char* path;
    const char* tag;
  };
  // In the first path, dropping 16 characters leaves "XY/Top/Win/Bt". The text up to the first
  // slash goes too, and the other slashes become dashes. "UIRoot/UICanvas/" is exactly 16 long, so
  // in the last path it is "Top" that goes.
  const Case cases[] = {
      {"0123456789abcdefXY/Top/Win/Bt", "Top-Win-Bt"},
      {"0123456789abcde", ""},            // 15 characters: too short
      {"0123456789abcdef", ""},           // 16: nothing is left
      {"0123456789abcdefNoSlash", "NoSlash"},  // no "/" after the first 16: the rest stays
      {"UIRoot/UICanvas/Top/UIWin/Root/AdBt", "UIWin-Root-AdBt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The path's names as nodes, the last one the button.
    Node* node = nullptr;
    // Names are cut off at the front, each becoming a child of the one before; what is left at the
    // end names the button. Without a slash the button has no parent.
    std::string rest = c.path;
    for (std::size_t slash; (slash = rest.find('/')) != std::string::npos; rest.erase(0, slash + 1))
      node = &Node::Create(rest.substr(0, slash), node);
    auto& button = Node::Create(rest, node).AddComponent<UIButton>();
    button.OnClick([] {});
    EXPECT_EQ(button.tag, c.tag);
  }
}

TEST_F(WidgetTest, AGivenTagStaysAndAHandlerOfTheButtonLeavesItAlone) {
  Node& bottom = Node::Create("Bottom0123456789abcdef");
  auto& named = Node::Create("Bt", &bottom).AddComponent<UIButton>();
  named.tag = "mine";
  named.OnClick([] {});
  EXPECT_EQ(named.tag, "mine");
  auto& plain = Node::Create("Other", &bottom).AddComponent<UIButton>();
  UIButton* got = nullptr;
  plain.OnClick([&](UIButton& b) { got = &b; });
  // The path is long enough for a tag, so the empty one shows that neither adding the button nor a
  // handler taking the button names it; a handler without parameters does.
  EXPECT_EQ(plain.tag, "");
  // Called directly, without the input queue, so this button needs no canvas or image.
  plain.OnPointerClick({});
  EXPECT_EQ(got, &plain);
}

// The application's facade, hearing the click sounds asked for.
struct ClickSounds : Common::AppFace {
  std::vector<std::int32_t> played;
  void PlayClickAuio(std::int32_t audioId) override { played.push_back(audioId); }
};

TEST_F(WidgetTest, ANonInteractableButtonRunsNoHandlerButStillAsksForItsClick) {
  ClickSounds sounds;
  Common::AppFace::Self().AssembleAppFace(&sounds);
  Node& node = AddRect("Bt", {100, 100}, {200, 200});
  node.AddComponent<UIImage>();
  auto& button = node.AddComponent<UIButton>();
  button.clickAudioId = 4;
  int clicks = 0;
  button.OnClick([&] { ++clicks; });
  Tap({200, 200});
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  Tap({200, 200});
  EXPECT_EQ(clicks, 1);
  // Both taps asked for sound 4, though the second ran no handler.
  EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{4, 4}));
  Tap({900, 900});  // not on it
  EXPECT_EQ(sounds.played.size(), 2u);
  // The facade is pointed back at itself because sounds is a local that ends with this test.
  Common::AppFace::Self().AssembleAppFace(&Common::AppFace::Self());
}

TEST_F(WidgetTest, AnInvisibleImageTakesTaps) {
  auto& target = AddRect("Target", {0, 0}, {300, 300}).AddComponent<UIImage>();
  EXPECT_TRUE(target.Raycast({150, 150}, *ui::UiLayout::Find(target.GetNode())));
  // 300 canvas units are 150 screen pixels.
  EXPECT_EQ(target.ScreenRect(), (ui::UiRect{{0, 0}, {150, 150}}));
}

TEST_F(WidgetTest, ABackgroundCoversItsParentAndFollowsItForHalfASecond) {
  Node& parent = AddRect("Panel", {0, 0}, {200, 400});
  Node& bg = AddRect("Bg", {0, 0}, {100, 100}, &parent);
  bg.AddComponent<Common::UIBgAdapter>();
  engine.Frame();
  // The background keeps its square shape and grows until it covers both sides: the larger of 200
  // / 100 and 400 / 100 is 4, so 400 x 400.
  EXPECT_EQ(bg.GetComponent<ui::RectTransform>()->sizeDelta, (Vec2{400, 400}));
  parent.GetComponent<ui::RectTransform>()->sizeDelta = {300, 900};
  engine.Frames(12);
  EXPECT_EQ(bg.GetComponent<ui::RectTransform>()->sizeDelta, (Vec2{900, 900}));
  engine.Frames(30);
  parent.GetComponent<ui::RectTransform>()->sizeDelta = {1800, 100};
  engine.Frames(60);
  // Covering the new width would take 1800 x 1800; the size stays because the fitting had ended
  // before the parent changed.
  EXPECT_EQ(bg.GetComponent<ui::RectTransform>()->sizeDelta, (Vec2{900, 900}));  // fitted six times, then never
}

// Drawn offscreen: the bars of an underlined label, in red under black text on black.
class UnderlineTest : public WidgetTest {
 protected:
  // Static because it runs as the base constructor's argument, before the fixture's members exist.
  static EngineOptions Offscreen() {
    EngineOptions options;
    std::string error;
    options.backend = render::SdlBackend::OpenOffscreen(540, 960, error);
    EXPECT_TRUE(options.backend) << error;
    return options;
  }
  UnderlineTest() : WidgetTest(Offscreen()) {}

  // The red run on a screen row, as [first, last] pixel columns; {-1, -1} without one.
  std::pair<int, int> RedRun(const render::Texture& frame, int row) {
    // Just the outermost red pixels are kept, so a gap inside the bar would go unnoticed.
    int first = -1, last = -1;
    for (int x = 0; x < frame.Width(); ++x) {
      const Color c = frame.GetPixel(x, row);
      if (c.r > 0.5f && c.g < 0.3f) {
        if (first < 0) first = x;
        last = x;
      }
    }
    return {first, last};
  }
};

TEST_F(UnderlineTest, EachLineHasABarTheFirstReachingOneAdvancePastItsLastCharacter) {
  auto& label = AddRect("Label", {100, 1000}, {700, 400}).AddComponent<UIText>();
  label.fontSize = 80;
  label.color = {0, 0, 0, 1};
  label.SetText("Underlined words wrap");
  label.needUnderLine = true;
  label.lineColor = {1, 0, 0, 1};
  label.underLineWidth = 0.1f;   // 8 canvas units, 4 pixels
  label.underLineOffset = -16;  // 8 pixels under the baseline
  render::Texture frame(0, 0);
  std::string error;
  ASSERT_TRUE(engine.Render().CaptureFrame(frame, error)) << error;
  const auto layout = label.Layout();
  ASSERT_EQ(layout->lines.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const text::TextLine& line = layout->lines[static_cast<std::size_t>(i)];
    // The label's top is canvas 1400, screen row 260; the bar lies 4 to 8 pixels under the baseline.
    const int row = 260 + static_cast<int>(std::lround(line.baseline)) + 6;
    const float start = layout->CaretAt(line.first).x;
    // The first line ends at the space where the text wraps. Its bar reaches from that space's
    // caret on by the advance of the label's first character; the second bar stops at the caret
    // after the final character.
    const float end = i == 0 ? layout->CaretAt(layout->lines[1].first - 1).x + (layout->CaretAt(1).x - layout->CaretAt(0).x)
                             : layout->CaretAt(static_cast<int>(layout->chars.size())).x;
    const auto [first, last] = RedRun(frame, row);
    // Layout positions are in screen pixels, so the label's left edge of 100 canvas units is added
    // as 50. The last column is inclusive, hence the + 1 for the right edge.
    EXPECT_NEAR(first, 50 + start, 1.5f);
    EXPECT_NEAR(last + 1, 50 + end, 1.5f);
  }
}

}  // namespace

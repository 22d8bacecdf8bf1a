/*
 * Checks how labels are laid out and painted: pixel size, reuse of layouts, rich-text tags, line
 * wrapping and reading direction. Layout() and PreferredHeight() give the result directly, while
 * the painting tests capture a frame and look at its pixels. Layouts are in screen pixels, half
 * the canvas units in which the labels are placed.
 */
#include "UiFixture.h"

#include "engine/text/TextSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr Color kBlack{0, 0, 0};

class TextTest : public UiTest {
 protected:
  // Captured pixels are needed here, so the engine gets the offscreen backend in place of the
  // default options.
  TextTest() : UiTest(Offscreen()) {}

  Text& Label(const std::string& content, Vec2 at = {100, 1000}, Vec2 size = {880, 300}) {
    auto& label = AddRect("label", at, size).AddComponent<Text>();
    label.fontSize = 80;
    label.SetText(content);
    return label;
  }
  // The painted pixels inside and outside a canvas rectangle.
  std::pair<int, int> Painted(const UiRect& box) {
    Capture();
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.Height(); ++y)
      for (int x = 0; x < frame.Width(); ++x) {
        // Whatever is nearly black counts as background, so the faintest edges of glyphs are not
        // counted.
        if (Near(frame.GetPixel(x, y), kBlack, 0.1f)) continue;
        // The middle of the pixel in canvas units. Image rows run downward and the canvas upward:
        // row 0 is at 1919, row 959 at 1.
        const Vec2 canvas{x * 2.f + 1, (960 - y) * 2.f - 1};
        (box.Contains(canvas) ? inside : outside) += 1;
      }
    return {inside, outside};
  }
};

TEST_F(TextTest, ALabelPaintsInsideItsRectangleAtTheScreensPixelSize) {
  Text& label = Label("Decant");
  const auto [inside, outside] = Painted({{100, 1000}, {980, 1300}});
  EXPECT_GT(inside, 500);
  EXPECT_EQ(outside, 0);
  // Laid out in screen pixels: 80 canvas units on a half-scale screen are 40 pixels.
  EXPECT_FLOAT_EQ(label.Layout()->size, 40);
  // The 880 x 300 rectangle is halved in the same way.
  EXPECT_EQ(label.Layout()->box, (Vec2{440, 150}));
}

TEST_F(TextTest, AnUnchangedLabelIsLaidOutOnceAndFadingLaysNothingOut) {
  auto& system = text::TextSystem::Get();
  Text& label = Label("Shown every frame");
  auto& group = label.GetNode().AddComponent<CanvasGroup>();
  Capture();
  // Read after a first capture, so the label's own first layout is already in the count.
  const std::size_t laidOut = system.LabelsLaidOut();
  for (float alpha : {1.f, 0.5f, 0.25f}) {
    group.alpha = alpha;
    label.tint = {0.8f, 0.8f, 0.8f, 1};
    Capture();
  }
  EXPECT_EQ(system.LabelsLaidOut(), laidOut);
  label.SetText("Changed");
  Capture();
  // New text costs exactly one layout.
  EXPECT_EQ(system.LabelsLaidOut(), laidOut + 1);
}

TEST_F(TextTest, BrokenTagsAndInvalidBytesShowAsWritten) {
  auto& rich = AddRect("rich", {0, 0}, {1000, 200}).AddComponent<RichText>();
  rich.SetText("Win <color=#FFF562>150</color> and <color=oops>x</colour>");
  // Only the well-formed pair of tags disappears. An unknown colour and a misspelt closing tag
  // stay in the text.
  EXPECT_EQ(rich.Layout()->text, U"Win 150 and <color=oops>x</colour>");
  // The literal is split so that the c is not read as part of the hex escape. The byte ff cannot
  // occur in UTF-8 and becomes U+FFFD.
  Text& plain = Label("ab\xff" "c");
  EXPECT_EQ(plain.Layout()->text, U"ab\uFFFDc");
  const auto [inside, outside] = Painted({{0, 0}, {1080, 1920}});
  EXPECT_GT(inside, 0);
}

TEST_F(TextTest, PreferredHeightGrowsWithTheLinesTheWidthAllows) {
  Text& label = Label("one two three four five six seven eight nine ten", {0, 0}, {2000, 100});
  const float oneLine = label.PreferredHeight();
  label.GetNode().GetComponent<RectTransform>()->sizeDelta = {300, 100};
  // At 300 units the words need more than three lines, and the height follows without a frame
  // being run.
  EXPECT_GT(label.PreferredHeight(), oneLine * 3);
  EXPECT_NEAR(oneLine, 80 * 1.2f, 40);  // about a line of an 80-unit face
}

// The game's language, for labels that name none: a paragraph without letters of its own reads
// in the interface's direction.
TEST_F(TextTest, ALabelWithoutALanguageFollowsTheInterfaces) {
  Text& label = Label("12 / 34", {0, 1000}, {1080, 200});
  EXPECT_FALSE(label.Layout()->lines.front().rightToLeft);
  Text::SetInterfaceLanguage("ar");
  // The label itself has not changed, yet its layout must follow the new interface language.
  EXPECT_TRUE(label.Layout()->lines.front().rightToLeft);
  label.language = "en";
  EXPECT_FALSE(label.Layout()->lines.front().rightToLeft);
}

TEST_F(TextTest, ArabicReadsRightToLeftAndStartsAtTheRight) {
  Text& label = Label("مرحبا 12", {0, 1000}, {1080, 200});
  label.language = "ar";
  const auto layout = label.Layout();
  EXPECT_TRUE(layout->lines.front().rightToLeft);
  // The line's left edge is in screen pixels, out of a width of 540.
  EXPECT_GT(layout->lines.front().left, 200);  // "Left" is the paragraph's start: the right
  label.keepSides = true;
  EXPECT_LT(label.Layout()->lines.front().left, 1) << "kept to the rectangle's left";
  label.language = "en";
  label.alignment = TextAnchor::UpperRight;
  // keepSides is still on, so UpperRight means the actual right.
  EXPECT_GT(label.Layout()->lines.front().left, 200);
}

}  // namespace

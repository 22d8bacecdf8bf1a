/*
 * Checks what the text system keeps between calls and what it draws: labels and rasterised runs
 * are reused, faces are looked up on first need, and missing fonts or oversized labels are logged
 * while a label still comes back. The cache tests read the LabelsLaidOut and RunsRasterised
 * counters before and after a call. Text() is shared by the whole binary, so only differences
 * between the readings mean anything. Tests that need other limits or fonts build their own
 * TextSystem, with a locator that maps a face and weight to a file.
 */
#include "TextFixture.h"

#include "engine/core/LogCapture.h"

#include <algorithm>
#include <set>
#include <vector>

using namespace engine;
using namespace engine::text;

namespace {

using TextSystemTest = TextTest;

TEST_F(TextSystemTest, AnUnchangedLabelGetsTheSameLayoutAndTexture) {
  const TextStyle style = Style(40, {600, 100});
  const auto first = Text().Render("Level 12 complete!", style);
  const std::size_t laidOut = Text().LabelsLaidOut();
  const std::size_t rasterised = Text().RunsRasterised();
  const auto again = Text().Render("Level 12 complete!", style);
  EXPECT_EQ(again, first);
  ASSERT_TRUE(again->image.texture);
  EXPECT_EQ(again->image.texture->Version(), first->image.texture->Version());
  EXPECT_EQ(Text().LabelsLaidOut(), laidOut);
  EXPECT_EQ(Text().RunsRasterised(), rasterised);
  // The layout of a drawn label is the label's own.
  EXPECT_EQ(Text().Layout("Level 12 complete!", style).get(), &first->layout);
}

TEST_F(TextSystemTest, RecolouringOrMovingTextReusesItsRasterisedRuns) {
  TextStyle style = Style(40, {600, 100});
  Text().Render("Reuse me", style);
  const std::size_t rasterised = Text().RunsRasterised();
  style.color = {1, 0, 0, 1};
  const auto red = Text().Render("Reuse me", style);
  style.align = HAlign::Right;
  Text().Render("Reuse me", style);
  // Colour and alignment are applied after rasterising, so neither change adds to the count.
  EXPECT_EQ(Text().RunsRasterised(), rasterised);
  // A new size is a new raster.
  style.size = 41;
  Text().Render("Reuse me", style);
  // The text is a single run, so the new size adds exactly one raster.
  EXPECT_EQ(Text().RunsRasterised(), rasterised + 1);
  EXPECT_NE(red->image.texture, nullptr);
}

TEST_F(TextSystemTest, CachesStayWithinTheirBounds) {
  // Limits this small make 40 labels push out the earliest ones.
  TextSystem small(SystemFontLocator(), TextCacheLimits{64u << 10, 16u << 10, 2});
  std::vector<std::shared_ptr<const TextLabel>> held;
  // % and * group from the left, so the sizes cycle through 20, 24, 28, 32 and 36; label 39 gets
  // 20 + 4 * 4 = 36. The lookups below must repeat both text and size to match.
  for (int i = 0; i < 40; ++i) held.push_back(small.Render("Level " + std::to_string(i), Style(20 + i % 5 * 4)));
  const std::size_t laidOut = small.LabelsLaidOut();
  small.Render("Level 0", Style(20));  // long forgotten: laid out again
  EXPECT_EQ(small.LabelsLaidOut(), laidOut + 1);
  small.Render("Level 39", Style(20 + 39 % 5 * 4));  // the most recent: still there
  EXPECT_EQ(small.LabelsLaidOut(), laidOut + 1);
  // What was handed out stays valid however much the caches forgot.
  for (const auto& label : held) EXPECT_GT(label->image.texture->Width(), 0);
}

TEST_F(TextSystemTest, DrawsTheRunsInTheirColours) {
  const auto label = Text().Render("<color=#FF0000>Red</color> <color=#0000FF80>Blue</color>", Style(40, {400, 80}),
                                   Markup::Rich);
  const render::Texture& texture = *label->image.texture;
  std::set<std::string> seen;
  for (int y = 0; y < texture.Height(); ++y)
    for (int x = 0; x < texture.Width(); ++x) {
      const Color c = texture.GetPixel(x, y);
      if (c.a > 0.99f && c.r > 0.99f && c.g < 0.01f && c.b < 0.01f) seen.insert("opaque red");
      // Hex 80 is 128 and 128 / 255 is about 0.502. Pixels at a glyph's edge are only partly
      // covered, have a lower alpha and are not counted here.
      if (c.a > 0.49f && c.a < 0.51f && c.b > 0.99f && c.r < 0.01f) seen.insert("half blue");
      // Neither colour contains green, so a trace of it would mean that white or another colour
      // got mixed in.
      if (c.a > 0.01f && c.g > 0.01f) seen.insert("other");
    }
  EXPECT_EQ(seen, (std::set<std::string>{"opaque red", "half blue"}));
  // The texture sits over the laid-out text, inside the box.
  const TextRect bounds = label->layout.Bounds();
  EXPECT_NEAR(label->image.x, bounds.x, 4);
  EXPECT_GE(label->image.y, label->layout.lines[0].top - 0.01f);
  EXPECT_LE(label->image.x + texture.Width(), bounds.x + bounds.width + 4);
  // Empty and blank labels come back without a texture, so whoever draws them has to check for
  // null.
  EXPECT_EQ(Text().Render("", Style(40))->image.texture, nullptr);
  EXPECT_EQ(Text().Render("   ", Style(40))->image.texture, nullptr);
}

// A locator that knows only some faces and records what it was asked for.
struct PartialLocator {
  std::vector<Face> missing;
  // Shared, so copies of the locator record into one list; the pointer also lets the const call
  // operator append to it.
  std::shared_ptr<std::vector<Face>> asked = std::make_shared<std::vector<Face>>();
  std::optional<FontFile> operator()(Face face, bool bold) const {
    asked->push_back(face);
    if (std::find(missing.begin(), missing.end(), face) != missing.end()) return std::nullopt;
    return SystemFontLocator()(face, bold);
  }
};

TEST_F(TextSystemTest, FacesAreLookedUpAtTheFirstCharacterThatNeedsThem) {
  PartialLocator locator;
  TextSystem text(locator);
  text.Render("Level 12 complete!", Style(32));
  // Digits, spaces and punctuation have no script of their own and cause no lookup besides the
  // Latin one.
  EXPECT_EQ(*locator.asked, std::vector<Face>{Face::Sans});
  text.Render("اكتمل المستوى 12", Style(32));
  text.Render("直", Style(32, {}, "ja"));
  // Exact equality also shows that the second label's digits did not ask for Sans again.
  EXPECT_EQ(*locator.asked, (std::vector<Face>{Face::Sans, Face::Arabic, Face::CjkJp}));
  text.Render("<b>Bold</b>", Style(32), Markup::Rich);  // the bold file, once
  text.Render("<b>Bolder</b>", Style(32), Markup::Rich);
  // Three regular faces plus one bold; the second bold label adds nothing.
  EXPECT_EQ(locator.asked->size(), 4u);
}

TEST_F(TextSystemTest, AMissingFaceIsLoggedOnceByItsPackageAndTheTextStillLaysOut) {
  LogCapture log;
  PartialLocator locator{{Face::CjkJp}};
  TextSystem text(locator);
  const auto label = text.Render("レベル 12", Style(32, {}, "ja"));
  EXPECT_TRUE(log.Contains("fonts-noto-cjk", LogLevel::Error));
  EXPECT_TRUE(log.Contains("Noto Sans CJK JP", LogLevel::Error));
  // Three kana lack the face, but one error is logged for them together.
  EXPECT_EQ(log.ErrorCount(), 1);
  // Another installed face draws what it can; the rest shows as missing-glyph boxes.
  ASSERT_FALSE(label->layout.runs.empty());
  for (const TextRun& run : label->layout.runs) EXPECT_NE(run.font.face, Face::CjkJp);
  EXPECT_GT(label->layout.chars[0].right - label->layout.chars[0].left, 0);
  EXPECT_TRUE(label->image.texture);
  text.Render("クリア", Style(32, {}, "ja"));
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(TextSystemTest, WithoutAnyFontNothingIsDrawnAndNothingBreaks) {
  LogCapture log;
  TextSystem text([](Face, bool) { return std::optional<FontFile>(); });
  const auto label = text.Render("Level 12 اكتمل 完成", Style(32, {300, 100}));
  EXPECT_EQ(label->image.texture, nullptr);
  // Each character keeps its entry even with no font to measure it, so indices into chars still
  // match the text.
  EXPECT_EQ(label->layout.chars.size(), static_cast<std::size_t>(Length("Level 12 اكتمل 完成")));
  EXPECT_GE(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("fonts-noto-core", LogLevel::Error));
}

TEST_F(TextSystemTest, ARunawayLabelIsCutToTheLargestTexture) {
  LogCapture log;
  TextStyle style = Style(100);
  style.wrap = false;
  const auto label = Text().Render(std::string(400, 'W'), style);
  ASSERT_TRUE(label->image.texture);
  EXPECT_EQ(label->image.texture->Width(), 8192);
  EXPECT_TRUE(log.Contains("cut to 8192", LogLevel::Error));
  // Only the texture is cut. The layout keeps the full width, more than 75 for each of the 400
  // letters.
  EXPECT_GT(label->layout.lines[0].width, 30000);
}

}  // namespace

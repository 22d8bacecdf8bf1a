/*
 * Checks the geometry of laid-out labels: how text splits into runs, how lines wrap and align, and
 * where characters, ranges and carets lie. Most tests compare positions within a layout, or
 * between two layouts, instead of fixed pixel values, because the real widths depend on the
 * installed fonts. Two orders meet here: runs go from left to right on screen, while chars follow
 * the text, so in right-to-left text a higher character index can mean a smaller x.
 */
#include "TextFixture.h"

#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <string>

using namespace engine;
using namespace engine::text;

namespace {

// The result points into the layout, which must outlive it. A part that is spread over two runs is
// not found, since each run's text is searched separately.
const TextRun* RunWith(const TextLayout& layout, std::string_view part) {
  for (const TextRun& run : layout.runs)
    if (run.utf8.find(part) != std::string::npos) return &run;
  // Records a failure without ending the test; the null goes back to the caller, where an
  // ASSERT_TRUE can stop before it is used.
  ADD_FAILURE() << "no run holds " << part;
  return nullptr;
}

// Lines within the box's width, joined back into the text, each after the first starting
// where a line may start.
void ExpectWrapped(const TextLayout& layout, float width) {
  std::u32string joined;
  // Computed over the whole text, so line.first indexes it directly.
  const std::vector<bool> breaks = LineBreakOpportunities(layout.text);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    EXPECT_LE(line.width, width + 0.5f) << "line " << i;
    if (i > 0) {
      EXPECT_TRUE(breaks[line.first]) << "line " << i << " starts inside a word";
    }
    joined += layout.text.substr(line.first, line.count);
  }
  // Equality shows that no character was lost, doubled or moved, including the spaces and newlines
  // at line ends.
  EXPECT_EQ(joined, layout.text);
}

using TextLayoutTest = TextTest;

TEST_F(TextLayoutTest, MixedTextSplitsIntoRunsByScriptDirectionAndFace) {
  const std::string text = "Level 12 المستوى 12 完成";
  const TextLayout layout = Lay(text, Style(32));
  ASSERT_EQ(layout.lines.size(), 1u);
  const TextRun* latin = RunWith(layout, "Level");
  const TextRun* arabic = RunWith(layout, "المستوى");
  const TextRun* cjk = RunWith(layout, "完成");
  ASSERT_TRUE(latin && arabic && cjk);
  EXPECT_EQ(latin->font.face, Face::Sans);
  EXPECT_FALSE(latin->rightToLeft);
  EXPECT_EQ(arabic->font.face, Face::Arabic);
  EXPECT_TRUE(arabic->rightToLeft);
  EXPECT_EQ(arabic->script, Script::Arabic);
  EXPECT_EQ(cjk->font.face, Face::CjkSc);
  // The number after the Arabic words belongs to them: it shows on their left, before the CJK.
  const int second12 = IndexOf(text, "12 完");
  // The Arabic word has bidi level 1 and the digits after it level 2. Reversing everything from
  // level 1 up puts the digits to the left of the word, although they follow it in the text.
  EXPECT_LT(layout.chars[second12].right, arabic->x + 0.5f);
  EXPECT_LT(arabic->x + arabic->width, cjk->x + 0.5f);
  EXPECT_LT(latin->x, layout.chars[second12].left);
  // Runs lie side by side, left to right.
  for (std::size_t i = 1; i < layout.runs.size(); ++i)
    EXPECT_NEAR(layout.runs[i].x, layout.runs[i - 1].x + layout.runs[i - 1].width, 0.01f);
}

TEST_F(TextLayoutTest, ArabicAndPersianReadRightToLeftWithNumbersInReadingOrder) {
  for (const std::string text : {"لقد ربحت 150 عملة", "شما ۱۵۰ سکه گرفتید"}) {
    const TextLayout layout = Lay(text, Style(32, {}, "ar"));
    // The Arabic text has ASCII digits and the Persian one Persian digits. Both numbers are three
    // characters long, so number + 2 is the last digit in either.
    const int number = IndexOf(text, text.find("150") != std::string::npos ? "150" : "۱۵۰");
    // Words run from the right: the first word is rightmost, the last leftmost.
    EXPECT_GT(layout.chars[0].left, layout.chars[number].right) << text;
    EXPECT_LT(layout.chars.back().right, layout.chars[number].left) << text;
    // The number's digits run from the left.
    EXPECT_LT(layout.chars[number].left, layout.chars[number + 1].left) << text;
    EXPECT_LT(layout.chars[number + 1].left, layout.chars[number + 2].left) << text;
    EXPECT_TRUE(layout.lines[0].rightToLeft);
  }
}

TEST_F(TextLayoutTest, ComplexScriptsAreShaped) {
  // SDL_ttf shapes with HarfBuzz once the run's script and direction are set: joined Arabic and
  // a Devanagari conjunct come out narrower than their letters' own glyphs side by side.
  struct Case {
    const char* text;
    const char* language;
  };
  for (const Case& c : {Case{"ععععع", "ar"}, Case{"क्षत्र", "hi"}}) {
    const TextLayout layout = Lay(c.text, Style(40, {}, c.language));
    // The comparison needs a single run: with two, runs[0].width would cover only some of the
    // letters summed below, and the check could pass without shaping.
    ASSERT_EQ(layout.runs.size(), 1u);
    auto font = Text().Fonts().Get(layout.runs[0].font);
    // A font that cannot shape stops the test here instead of showing up as a puzzling width.
    ASSERT_TRUE(font && font->Shapes());
    float unshaped = 0;
    for (char32_t ch : layout.text) unshaped += static_cast<float>(font->Advance(ch));
    // The 10% margin keeps a small kerning difference from passing as shaping.
    EXPECT_LT(layout.runs[0].width, unshaped * 0.9f) << c.text;
  }
}

TEST_F(TextLayoutTest, WrapsAtWordBoundaries) {
  const std::string text = "Level 12 complete! You earned 150 coins.";
  // A height of 0 sets no limit: three or more lines at size 32 could not fit into zero pixels,
  // yet fits is expected to be true.
  const TextLayout layout = Lay(text, Style(32, {260, 0}));
  EXPECT_GE(layout.lines.size(), 3u);
  EXPECT_TRUE(layout.fits);
  ExpectWrapped(layout, 260);
  // A trailing space hangs past the line's width instead of counting against it.
  const TextLine& first = layout.lines[0];
  // The space at the wrap stays in the line's count though not in its width, so joining the lines
  // gives back the text.
  EXPECT_EQ(layout.text[first.first + first.count - 1], U' ');
}

TEST_F(TextLayoutTest, CjkWrapsBetweenCharactersButNotBeforeClosingPunctuation) {
  const std::string text = "第12关完成！你获得了150枚金币。明天再来挑战下一关吧！";
  // Different widths move the wrap points, which gives the punctuation more chances to land at a
  // line's start.
  for (float width : {100.f, 150.f, 190.f, 250.f}) {
    const TextLayout layout = Lay(text, Style(32, {width, 0}, "zh-Hans"));
    EXPECT_GE(layout.lines.size(), 3u) << width;
    ExpectWrapped(layout, width);
    for (const TextLine& line : layout.lines) {
      // ExpectWrapped takes its break table from LineBreakOpportunities and would agree with a
      // wrong one; these two checks do not depend on it.
      EXPECT_NE(layout.text[line.first], U'！') << width;
      EXPECT_NE(layout.text[line.first], U'。') << width;
    }
  }
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxIsCutBetweenCharacters) {
  const TextLayout layout = Lay("Supercalifragilisticexpialidocious win", Style(32, {200, 0}));
  // The height is unlimited and each line stays within 200, yet fits is false: having to cut a
  // word counts as not fitting. ExpectWrapped has no place here, as the cut lines start inside a
  // word.
  EXPECT_FALSE(layout.fits);
  EXPECT_GE(layout.lines.size(), 3u);
  for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 200.5f);
  // Devanagari is cut only between clusters: never right after a virama.
  const TextLayout hindi = Lay("प्रतिस्पर्धात्मकता", Style(32, {60, 0}, "hi"));
  for (std::size_t i = 1; i < hindi.lines.size(); ++i) EXPECT_NE(hindi.text[hindi.lines[i].first - 1], U'\u094D');
}

TEST_F(TextLayoutTest, NewlinesStartLinesAndEmptyTextHasOneLine) {
  const TextLayout two = Lay("Level\nComplete", Style(32));
  ASSERT_EQ(two.lines.size(), 2u);
  // A newline belongs to the line it ends, not to the one it starts.
  EXPECT_EQ(LineText(two, 0), "Level\n");
  EXPECT_EQ(LineText(two, 1), "Complete");
  EXPECT_GT(two.lines[1].baseline, two.lines[0].baseline + 30);
  // A final newline opens a second line with nothing in it.
  EXPECT_EQ(Lay("a\n", Style(32)).lines.size(), 2u);
  const TextLayout empty = Lay("", Style(32));
  ASSERT_EQ(empty.lines.size(), 1u);
  // Without a run to measure, the line still takes a height from the style, so a caret in an empty
  // label has a place to stand.
  EXPECT_GT(empty.lines[0].height, 30);
  EXPECT_TRUE(empty.runs.empty());
  EXPECT_EQ(empty.CaretAt(0).line, 0);
}

TEST_F(TextLayoutTest, AlignsInTheBox) {
  struct Case {
    HAlign align;
    std::string language;
    const char* text;
    float expectedLeftFraction;  // where the line's free space goes: 0 left, 1 right
  };
  // Start follows the text's direction, while Left and Right stay physical: for Arabic, Start puts
  // the free space on the left and Left puts it on the right. The last case has no tag, so its
  // direction comes from its letters.
  const Case cases[] = {{HAlign::Start, "en", "Coins", 0},       {HAlign::Left, "en", "Coins", 0},
                        {HAlign::Center, "en", "Coins", 0.5f},   {HAlign::Right, "en", "Coins", 1},
                        {HAlign::Start, "ar", "عملة", 1},         {HAlign::Left, "ar", "عملة", 0},
                        {HAlign::Start, "", "عملة ذهبية", 1}};
  for (const Case& c : cases) {
    TextStyle style = Style(32, {400, 200}, c.language);
    style.align = c.align;
    const TextLayout layout = Lay(c.text, style);
    const TextLine& line = layout.lines[0];
    EXPECT_NEAR(line.left, (400 - line.width) * c.expectedLeftFraction, 1) << c.text << " " << c.language;
    EXPECT_NEAR(layout.Bounds().x, line.left, 0.01f);
  }
  TextStyle style = Style(32, {400, 200});
  const float height = Lay("Coins", style).lines[0].height;
  // The same sum downwards: for a height of 40, Middle expects (200 - 40) / 2 = 80 and Bottom 160.
  for (auto [valign, top] : {std::pair{VAlign::Top, 0.f}, {VAlign::Middle, (200 - height) / 2}, {VAlign::Bottom, 200 - height}}) {
    style.valign = valign;
    EXPECT_NEAR(Lay("Coins", style).lines[0].top, top, 1);
  }
}

TEST_F(TextLayoutTest, LineSpacingScalesTheDistanceBetweenBaselines) {
  TextStyle style = Style(32);
  const TextLayout single = Lay("one\ntwo", style);
  style.lineSpacing = 2;
  const TextLayout spaced = Lay("one\ntwo", style);
  const float pitch = single.lines[1].baseline - single.lines[0].baseline;
  EXPECT_NEAR(spaced.lines[1].baseline - spaced.lines[0].baseline, 2 * pitch, 1);
  for (const TextLine& l : single.lines) {
    EXPECT_GT(l.baseline, l.top);
    EXPECT_LT(l.baseline, l.top + l.height);
  }
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
  const std::string text = "Level 12 complete! You earned 150 coins.";
  TextStyle style = Style(30, {300, 120});
  // With a range set, size 30 no longer decides: the results below reach both ends, 80 and 10.
  style.bestFitMin = 10;
  style.bestFitMax = 80;
  const TextLayout fitted = Lay(text, style);
  ASSERT_TRUE(fitted.fits);
  EXPECT_GT(fitted.size, 10);
  EXPECT_LT(fitted.size, 80);
  ExpectWrapped(fitted, 300);
  // One unit larger, the same text must overflow the same box. This shows that the size found is
  // the largest to within one unit, not merely one that fits.
  TextStyle bigger = Style(fitted.size + 1, {300, 120});
  EXPECT_FALSE(Lay(text, bigger).fits);
  // Room to spare: the top of the range; no room: the bottom of it, marked as not fitting.
  style.box = {4000, 1000};
  EXPECT_EQ(Lay(text, style).size, 80);
  style.box = {40, 10};
  const TextLayout squeezed = Lay(text, style);
  EXPECT_EQ(squeezed.size, 10);
  EXPECT_FALSE(squeezed.fits);
}

TEST_F(TextLayoutTest, RangeGeometryCoversTheCharactersForAnUnderline) {
  const std::string text = "You earned 150 coins";
  const TextLayout layout = Lay(text, Style(32));
  const int first = IndexOf(text, "150");
  const auto spans = layout.RangeSpans(first, 3);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].line, 0);
  EXPECT_NEAR(spans[0].left, layout.chars[first].left, 0.01f);
  EXPECT_NEAR(spans[0].right, layout.chars[first + 2].right, 0.01f);
  // As wide as the number laid out on its own, and after "earned ".
  EXPECT_NEAR(spans[0].right - spans[0].left, Lay("150", Style(32)).lines[0].width, 1.5f);
  // The run's width is used, not the line's, because the line's width leaves out the trailing
  // space that stands before the number here.
  EXPECT_NEAR(spans[0].left, Lay("You earned ", Style(32)).runs[0].width, 1.5f);
  // Characters follow one another without gaps or overlaps.
  for (std::size_t i = 1; i < layout.chars.size(); ++i)
    EXPECT_NEAR(layout.chars[i].left, layout.chars[i - 1].right, 0.01f);
  EXPECT_NEAR(layout.CaretAt(first).x, spans[0].left, 0.01f);
  // A caret index may equal the text's length; it then stands after the last character.
  EXPECT_NEAR(layout.CaretAt(Length(text)).x, layout.chars.back().right, 0.01f);

  // Across lines: one stretch per line, each inside its line.
  const TextLayout wrapped = Lay(text, Style(32, {200, 0}));
  const auto all = wrapped.RangeSpans(0, Length(text));
  ASSERT_EQ(all.size(), wrapped.lines.size());
  for (const LineSpan& s : all) {
    const TextLine& line = wrapped.lines[s.line];
    EXPECT_NEAR(s.left, line.left, 0.01f);
    // The range includes the space at each wrap, which hangs past the line's width, so a stretch
    // may end beyond the line's right edge but not before it.
    EXPECT_GE(s.right, line.left + line.width - 0.01f);
  }
}

TEST_F(TextLayoutTest, RightToLeftGeometryRunsFromTheRight) {
  const std::string text = "ربحت 150 عملة";
  const TextLayout layout = Lay(text, Style(32, {}, "ar"));
  const auto word = layout.RangeSpans(0, Length("ربحت"));
  const auto number = layout.RangeSpans(IndexOf(text, "150"), 3);
  ASSERT_EQ(word.size(), 1u);
  ASSERT_EQ(number.size(), 1u);
  EXPECT_GT(word[0].left, number[0].right);
  // A right-to-left line begins at its right edge, so the word at index 0 ends there.
  EXPECT_NEAR(word[0].right, layout.lines[0].left + layout.lines[0].width, 0.5f);
  // A caret before the first letter stands at its right edge; at the end, left of the last.
  EXPECT_NEAR(layout.CaretAt(0).x, layout.chars[0].right, 0.01f);
  EXPECT_NEAR(layout.CaretAt(Length(text)).x, layout.chars.back().left, 0.01f);
}

TEST_F(TextLayoutTest, RichTextSpansKeepTheirStyles) {
  const std::string markup = "Win <color=#FF0000>150</color> <b>coins</b> <size=64>now</size>";
  // Layout is called directly because Lay() has no parameter for the markup mode.
  const TextLayout layout = *Text().Layout(markup, Style(32), Markup::Rich);
  // The tags are gone from layout.text, so character indices count the shown text, not the markup.
  EXPECT_EQ(EncodeUtf8(layout.text), "Win 150 coins now");
  const TextRun* red = RunWith(layout, "150");
  const TextRun* bold = RunWith(layout, "coins");
  const TextRun* big = RunWith(layout, "now");
  ASSERT_TRUE(red && bold && big);
  EXPECT_EQ(red->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(RunWith(layout, "Win")->color, (Color{1, 1, 1, 1}));
  EXPECT_TRUE(bold->font.bold);
  EXPECT_EQ(big->font.size, 64);
  // 64 is twice the style's 32, and one large word raises the whole line. The factor 1.5 leaves
  // room for rounding.
  EXPECT_GT(layout.lines[0].height, Lay("Win", Style(32)).lines[0].height * 1.5f);
  // Broken markup is laid out as written.
  EXPECT_EQ(EncodeUtf8(Text().Layout("<color=#FF00>x", Style(32), Markup::Rich)->text), "<color=#FF00>x");
}

TEST_F(TextLayoutTest, InvalidUtf8ShowsReplacementCharacters) {
  const TextLayout layout = Lay("Coins \xFF\xFE 150", Style(32));
  EXPECT_NE(layout.text.find(kReplacementCharacter), std::u32string::npos);
  const int bad = static_cast<int>(layout.text.find(kReplacementCharacter));
  // Invalid bytes take up visible space instead of vanishing with zero width.
  EXPECT_GT(layout.chars[bad].right - layout.chars[bad].left, 5);
  EXPECT_TRUE(Text().Render("Coins \xFF\xFE 150", Style(32))->image.texture);
}

}  // namespace

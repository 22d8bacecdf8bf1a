/*
 * Compares whole span lists with what the markup parser returns: each case pairs markup with its
 * expected spans, and one parameterised test runs over two sets, well-formed and broken. A tag
 * takes effect only if it is well formed and has its partner; otherwise its characters stay in the
 * text and share a span with the plain text beside them. Hex colours also have a test of their
 * own.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::text;

namespace {

const Color kRed{1, 0, 0, 1};

TextSpan Span(std::string text, std::optional<Color> color = std::nullopt, std::optional<float> size = std::nullopt,
              bool bold = false) {
  return TextSpan{std::move(text), color, size, bold};
}

struct Case {
  const char* markup;
  std::vector<TextSpan> spans;
};

class RichTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextCases, ParsesIntoSpans) {
  EXPECT_EQ(ParseRichText(GetParam().markup), GetParam().spans) << GetParam().markup;
}

// Case is ignored in tag names and hex digits, and the value may be quoted. Hex 80 is 128, hence
// an alpha of 128 / 255. Text between two tags is a span of its own, even a single space.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextCases,
    ::testing::Values(
        Case{"plain", {Span("plain")}},
        Case{"", {}},
        Case{"Win <color=#FF0000>150</color> coins", {Span("Win "), Span("150", kRed), Span(" coins")}},
        Case{"<color=#ff000080>half</color>", {Span("half", Color{1, 0, 0, 128 / 255.f})}},
        Case{"<COLOR=\"#FF0000\">q</Color>", {Span("q", kRed)}},
        Case{"<size=40>big</size>", {Span("big", std::nullopt, 40.f)}},
        Case{"<b>bold</b> <b>again</b>", {Span("bold", std::nullopt, std::nullopt, true), Span(" "),
                                           Span("again", std::nullopt, std::nullopt, true)}},
        // Nested, and crossed: each kind closes its own innermost tag.
        Case{"<color=#FF0000>a<size=20>b</size>c</color>",
             {Span("a", kRed), Span("b", kRed, 20.f), Span("c", kRed)}},
        Case{"<b>x<color=#FF0000>y</b>z</color>",
             {Span("x", std::nullopt, std::nullopt, true), Span("y", kRed, std::nullopt, true), Span("z", kRed)}},
        Case{"<color=#00FF00><color=#FF0000>in</color>out</color>",
             {Span("in", kRed), Span("out", Color{0, 1, 0, 1})}}));

// Broken markup shows as written, and whatever is well-formed around it still applies.
INSTANTIATE_TEST_SUITE_P(
    BrokenTags, RichTextCases,
    ::testing::Values(
        Case{"<color=#FF0000>never closed", {Span("<color=#FF0000>never closed")}},
        Case{"closed </color> unopened", {Span("closed </color> unopened")}},
        Case{"<color=#GG0000>x</color>", {Span("<color=#GG0000>x</color>")}},
        Case{"<color=#FF00>x</color>", {Span("<color=#FF00>x</color>")}},
        Case{"<color=red>x</color>", {Span("<color=red>x</color>")}},
        Case{"<size=-4>x</size>", {Span("<size=-4>x</size>")}},
        Case{"<size=12px>x</size>", {Span("<size=12px>x</size>")}},
        Case{"<i>x</i>", {Span("<i>x</i>")}},
        Case{"a < b > c", {Span("a < b > c")}},
        Case{"<color=#FF0000", {Span("<color=#FF0000")}},
        Case{"<<b>x</b>", {Span("<"), Span("x", std::nullopt, std::nullopt, true)}},
        Case{"<b>x</b></b>", {Span("x", std::nullopt, std::nullopt, true), Span("</b>")}},
        Case{"<color=#FF0000>a</color></color>b", {Span("a", kRed), Span("</color>b")}}));

TEST(RichText, DeepOrEndlessMarkupNeverCrashes) {
  std::string deep;
  // None of these tags is closed, so the whole string has to come back as one literal span. A
  // parser that recursed once per tag could run out of stack here.
  for (int i = 0; i < 10000; ++i) deep += "<b><color=#FF0000>";
  deep += "x";
  const auto spans = ParseRichText(deep);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].text, deep);
  // With no '>' to find, a parser that searched to the end from each '<' would take about 100000 *
  // 100000 / 2 steps, 5 billion.
  EXPECT_EQ(ParseRichText(std::string(100000, '<')).front().text.size(), 100000u);
}

TEST(RichText, HexColors) {
  // Hex 95 is 149; with six digits the alpha is 1.
  EXPECT_EQ(ParseHexColor("#FF9500"), (Color{1, 149 / 255.f, 0, 1}));
  EXPECT_EQ(ParseHexColor("#ff950080"), (Color{1, 149 / 255.f, 0, 128 / 255.f}));
  // Five and seven digits fail as well as a missing '#'. The sign in the last string matters
  // because number parsers such as strtol accept a leading '+'.
  for (const char* bad : {"FF9500", "#FF950", "#FF95000", "#FF95ZZ", "", "#", "#+F9500"})
    EXPECT_EQ(ParseHexColor(bad), std::nullopt) << bad;
}

}  // namespace

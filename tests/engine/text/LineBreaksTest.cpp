/*
 * Renders each text with '|' before the characters that the break table marks, so a failing case
 * shows the marks in their context instead of a bare index.
 */
#include "engine/text/LineBreaks.h"
#include "engine/text/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine::text;

namespace {

// The text with '|' where a line may start.
std::string Marked(std::string_view utf8) {
  const std::u32string text = DecodeUtf8(utf8);
  const std::vector<bool> breaks = LineBreakOpportunities(text);
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Entry i speaks of a break before character i, not after it. Entry 0 is expected to be false:
    // no expected string begins with '|', so the start of the text does not count as an
    // opportunity.
    if (breaks[i]) out += U'|';
    out += text[i];
  }
  return EncodeUtf8(out);
}

struct Case {
  const char* text;
  const char* marked;
};

class LineBreakCases : public ::testing::TestWithParam<Case> {};

TEST_P(LineBreakCases, BreaksWhereALineMayStart) { EXPECT_EQ(Marked(GetParam().text), GetParam().marked); }

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreakCases,
    ::testing::Values(
        Case{"Level 12 complete!", "Level |12 |complete!"},
        Case{"two  spaces", "two  |spaces"},
        Case{"Niveau terminé ! Bravo", "Niveau |terminé ! |Bravo"},
        Case{"no\u00A0break", "no\u00A0break"},
        Case{"Level-up -5", "Level-|up |-5"},
        Case{"第12关完成！你好。", "第|12|关|完|成！|你|好。"},
        Case{"「開始」する", "「開|始」|す|る"},
        Case{"レベルアップ", "レ|ベ|ル|アッ|プ"},
        Case{"ちょっと", "ちょっ|と"},
        Case{"स्तर पूरा हुआ।", "स्तर |पूरा |हुआ।"},
        Case{"e\u0301e\u0301 x", "e\u0301e\u0301 |x"},
        Case{"اكتمل المستوى 12!", "اكتمل |المستوى |12!"}));

}  // namespace

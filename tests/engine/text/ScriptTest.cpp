/*
 * Checks the decisions that lead to a typeface: the script of a code point, the CJK face and
 * direction read from a language tag, and the UTF-8 decoding that supplies the code points. The
 * tag is expected to win over the text, which decides when there is no tag.
 */
#include "engine/text/Language.h"
#include "engine/text/Script.h"
#include "engine/text/Utf8Text.h"

#include <gtest/gtest.h>

using namespace engine::text;

namespace {

TEST(Script, ClassifiesTheScriptsThatPickAFace) {
  const std::pair<char32_t, Script> cases[] = {
      {U'A', Script::Latin},       {U'é', Script::Latin},      {U'ß', Script::Latin},     {U'1', Script::Common},
      {U' ', Script::Common},      {U'!', Script::Common},     {U'Ж', Script::Cyrillic},  {U'Ω', Script::Greek},
      {U'ع', Script::Arabic},      {U'۱', Script::Arabic},     {U'ک', Script::Arabic},    {U'\uFEFB', Script::Arabic},
      {U'स', Script::Devanagari},  {U'\u094D', Script::Devanagari}, {U'直', Script::Cjk}, {U'レ', Script::Cjk},
      {U'。', Script::Cjk},         {U'！', Script::Cjk},        {U'\u0301', Script::Inherited},
      {U'\u200D', Script::Inherited}, {U'€', Script::Common},   {U'\U00020000', Script::Cjk}};
  // The cast prints the code point as a number; C++20 does not let a char32_t be streamed to a
  // narrow stream.
  for (auto [c, script] : cases) EXPECT_EQ(ScriptOf(c), script) << static_cast<unsigned>(c);
}

TEST(Language, PicksTheCjkFaceAndTheDirection) {
  struct Case {
    const char* tag;
    std::optional<Face> cjk;
    bool rtl;
  };
  // Case is ignored and '_' separates like '-'. A bare zh means the simplified face; Hant or TW
  // selects the traditional one.
  const Case cases[] = {{"", std::nullopt, false},       {"en", std::nullopt, false},
                        {"zh", Face::CjkSc, false},      {"zh-Hans", Face::CjkSc, false},
                        {"zh-CN", Face::CjkSc, false},   {"zh-Hant", Face::CjkTc, false},
                        {"zh_TW", Face::CjkTc, false},   {"zh-Hant-HK", Face::CjkTc, false},
                        {"ja", Face::CjkJp, false},      {"JA-jp", Face::CjkJp, false},
                        {"ko", Face::CjkKr, false},      {"ar", std::nullopt, true},
                        {"fa-IR", std::nullopt, true},   {"hi", std::nullopt, false}};
  for (const Case& c : cases) {
    const LanguageHint hint = ParseLanguage(c.tag);
    EXPECT_EQ(hint.cjk, c.cjk) << c.tag;
    EXPECT_EQ(hint.rightToLeft, c.rtl) << c.tag;
  }
  // Without a tag the text decides: kana is Japanese, Hangul Korean, ideographs alone Chinese.
  EXPECT_EQ(CjkFace({}, U"直したい"), Face::CjkJp);
  EXPECT_EQ(CjkFace({}, U"한국어 直"), Face::CjkKr);
  EXPECT_EQ(CjkFace({}, U"直骨"), Face::CjkSc);
  // The kana would select the Japanese face, but the tag wins.
  EXPECT_EQ(CjkFace(ParseLanguage("zh-TW"), U"直したい"), Face::CjkTc);
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(DecodeUtf8("abc"), U"abc");
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape.
  EXPECT_EQ(DecodeUtf8("a\xFF" "b"), U"a\uFFFDb");
  // One malformed sequence gives one U+FFFD, not one per byte: two bytes here and in the next
  // check, three for the surrogate.
  EXPECT_EQ(DecodeUtf8("\xE6\x88"), U"\uFFFD");        // cut short
  EXPECT_EQ(DecodeUtf8("\xC0\xAF" "x"), U"\uFFFDx");      // overlong
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80" "x"), U"\uFFFDx");  // a surrogate
  EXPECT_EQ(EncodeUtf8(U"直\U0001F600"), "直\U0001F600");
  // One past U+10FFFF, the last code point.
  EXPECT_EQ(EncodeUtf8(std::u32string(1, static_cast<char32_t>(0x110000))), "\uFFFD");
}

}  // namespace

#include "engine/text/Bidi.h"
#include "engine/text/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine::text;

namespace {

// The line as it shows, left to right.
std::string Visual(std::string_view utf8, BaseDirection base) {
  const std::u32string text = DecodeUtf8(utf8);
  const BidiParagraph bidi(text, base);
  std::u32string out;
  for (int i : bidi.LineVisualOrder(0, static_cast<int>(text.size())).visual) out += text[i];
  return EncodeUtf8(out);
}

TEST(Bidi, NumbersKeepTheirOrderInsideRightToLeftText) {
  // "ربحت 150 عملة": the words swap, the number still reads 1-5-0.
  EXPECT_EQ(Visual("ربحت 150 عملة", BaseDirection::Auto), "ةلمع 150 تحبر");
  EXPECT_EQ(Visual("مرحله ۱۲ تمام", BaseDirection::Auto), "مامت ۱۲ هلحرم");
  const BidiParagraph bidi(DecodeUtf8("ربحت 150"), BaseDirection::Auto);
  EXPECT_TRUE(bidi.RightToLeft());
  EXPECT_EQ(bidi.Level(0), 1);
  EXPECT_EQ(bidi.Level(5), 2);
}

TEST(Bidi, AnAmountAloneInARightToLeftParagraphReadsAsWritten) {
  for (const char* amount : {"$5/$50", "12/17", "€1.38 / €2", "١٢/١٧", "-3"}) {
    EXPECT_EQ(Visual(amount, BaseDirection::RightToLeft), amount);
    EXPECT_TRUE(BidiParagraph(DecodeUtf8(amount), BaseDirection::RightToLeft).RightToLeft()) << "still aligned as Arabic";
  }
  // With a word, the paragraph reorders as usual, and an amount after Arabic words keeps its sign.
  EXPECT_EQ(Visual("$5 فقط", BaseDirection::RightToLeft), "طقف $5");
  EXPECT_EQ(Visual("لتسحب $10!", BaseDirection::RightToLeft), "!$10 بحستل");
  EXPECT_EQ(Visual("خصم 15% اليوم", BaseDirection::RightToLeft), "مويلا 15% مصخ");
}

TEST(Bidi, MixedRunsReorderByTheParagraphsDirection) {
  // English with an Arabic phrase: the phrase reads right to left in place.
  EXPECT_EQ(Visual("Level مستوى جديد 12", BaseDirection::Auto), "Level 12 ديدج ىوتسم");
  // Arabic with an English name: the name keeps its own order.
  EXPECT_EQ(Visual("أهلا Decant 2 مرحبا", BaseDirection::Auto), "ابحرم Decant 2 الهأ");
}

TEST(Bidi, DirectionComesFromTheFirstStrongCharacterUnlessForced) {
  EXPECT_FALSE(BidiParagraph(DecodeUtf8("12 coins"), BaseDirection::Auto).RightToLeft());
  EXPECT_TRUE(BidiParagraph(DecodeUtf8("12 عملة"), BaseDirection::Auto).RightToLeft());
  EXPECT_FALSE(BidiParagraph(DecodeUtf8("123"), BaseDirection::Auto).RightToLeft());
  EXPECT_TRUE(BidiParagraph(DecodeUtf8("Decant عملة"), BaseDirection::RightToLeft).RightToLeft());
  EXPECT_FALSE(BidiParagraph(DecodeUtf8("English only"), BaseDirection::Auto).NeedsReordering());
}

TEST(Bidi, SpacesAtALinesEndTakeTheParagraphsLevel) {
  // In a right-to-left paragraph an English word at the line's end keeps level 2, its trailing
  // spaces drop to 1, so they hang at the line's left end.
  const std::u32string text = DecodeUtf8("عملة word  ");
  const BidiParagraph bidi(text, BaseDirection::Auto);
  const auto order = bidi.LineVisualOrder(0, static_cast<int>(text.size()));
  EXPECT_EQ(order.levels[5], 2);
  EXPECT_EQ(order.levels[9], 1);
  EXPECT_EQ(order.levels[10], 1);
  EXPECT_EQ(order.visual.front(), 10);
}

}  // namespace

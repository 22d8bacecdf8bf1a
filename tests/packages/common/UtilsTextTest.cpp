/*
 * Checks the text helpers of Utils: hex texts to colours, colour tags around a value, and number
 * parsing. Parsing takes the whole text or nothing: malformed text throws std::invalid_argument,
 * and a well-formed number too large for its type throws std::out_of_range. No App is created for
 * these tests.
 */
#include "engine/core/App.h"
#include "packages/common/util/Utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

using Common::Utils;
using engine::Color;

namespace {

TEST(UtilsText, HexToColorReadsRgbAndOptionalAlpha) {
  struct Case {
    const char* hex;
    Color expected;
  };
  // The prefix, "#" or "0x", is optional. Two digits make a channel: 0x95 = 149, divided by 255.
  // Alpha is read at exactly eight digits; with seven or nine the rest is ignored and the colour
  // is opaque.
  const Case cases[] = {
      {"#FF9500", {1, 149 / 255.f, 0, 1}},
      {"FF9500", {1, 149 / 255.f, 0, 1}},
      {"#ff9500", {1, 149 / 255.f, 0, 1}},
      {"0xFF950080", {1, 149 / 255.f, 0, 128 / 255.f}},
      {"#FF950080", {1, 149 / 255.f, 0, 128 / 255.f}},
      {"#FF95008", {1, 149 / 255.f, 0, 1}},  // seven digits: no alpha
      {"#FF9500801", {1, 149 / 255.f, 0, 1}},
      {"#000000", {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    Color got = Utils::HexToColor(c.hex);
    EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.hex;
    EXPECT_FLOAT_EQ(got.g, c.expected.g) << c.hex;
    EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.hex;
    EXPECT_FLOAT_EQ(got.a, c.expected.a) << c.hex;
  }
}

TEST(UtilsText, HexToColorRejectsShortOrNonHexText) {
  // "0x12345" has just five digits after its prefix. With eight digits the alpha pair has to be
  // valid too, so "ZZ" throws instead of giving an opaque colour.
  for (const char* bad : {"", "#FFF", "0x12345", "#GG9500", "#FF95 0", "#FF9500ZZ"}) {
    EXPECT_THROW(Utils::HexToColor(bad), std::invalid_argument) << bad;
  }
}

TEST(UtilsText, SetTextHexColorWrapsTheTextForm) {
  EXPECT_EQ(Utils::SetTextHexColor(12, "#FFF562"), "<color=#FFF562>12</color>");
  EXPECT_EQ(Utils::SetTextHexColor("Cash", "#FF9500"), "<color=#FF9500>Cash</color>");
  // Numbers are written without padding zeros, and the colour text goes into the tag as given.
  EXPECT_EQ(Utils::SetTextHexColor(2.5f, "#FF9500"), "<color=#FF9500>2.5</color>");
}

TEST(UtilsText, ParsesDecimalNumbers) {
  EXPECT_EQ(Utils::ToInt("42"), 42);
  EXPECT_EQ(Utils::ToInt(" -7 "), -7);
  EXPECT_EQ(Utils::ToInt("+5"), 5);
  // The smallest value has no positive counterpart in 32 bits, so reading the digits first and
  // negating afterwards would overflow.
  EXPECT_EQ(Utils::ToInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_FLOAT_EQ(Utils::ToFloat("1.5"), 1.5f);
  EXPECT_FLOAT_EQ(Utils::ToFloat("-0.25"), -0.25f);
  EXPECT_FLOAT_EQ(Utils::ToFloat("1e3"), 1000.f);
  EXPECT_EQ(Utils::Tolong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Utils::Tolong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Utils::ToBigInt(-5).ToString(), "-5");
  EXPECT_EQ(Utils::ToBigInt(std::numeric_limits<std::int32_t>::min()).Value(), -2147483648LL);
}

TEST(UtilsText, TextThatDoesNotParseThrows) {
  // Blanks may surround a number but not split it, one sign is allowed, and neither a fraction nor
  // a hex prefix passes as an integer.
  for (const char* bad : {"", " ", "12a", "1.0", "0x10", "+-1", "--1", "1 2"}) {
    EXPECT_THROW(Utils::ToInt(bad), std::invalid_argument) << bad;
    EXPECT_THROW(Utils::Tolong(bad), std::invalid_argument) << bad;
  }
  for (const char* bad : {"", "abc", "1,5", "1.5x"}) EXPECT_THROW(Utils::ToFloat(bad), std::invalid_argument) << bad;
  // One above the largest value; the digits are fine, so the range error is expected.
  EXPECT_THROW(Utils::ToInt("2147483648"), std::out_of_range);
  EXPECT_THROW(Utils::Tolong("9223372036854775808"), std::out_of_range);
  EXPECT_THROW(Utils::ToFloat("1e999"), std::out_of_range);
}

}  // namespace

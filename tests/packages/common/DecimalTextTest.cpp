/*
 * Pins down two text helpers: one writes a float as a short decimal, the other fills numbered
 * placeholders.
 */
#include "packages/common/util/DecimalText.h"
#include "packages/common/util/TextFormat.h"

#include <gtest/gtest.h>

namespace {

// Halves round up by the decimal digits, not the stored binary value: 1.005f is slightly below
// 1.005 yet gives 1.01. A negative value that rounds to zero loses its sign.
TEST(DecimalText, WritesAtMostTwoDecimalsWithoutTrailingZeros) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0.f, "0"},          {3.f, "3"},         {2.5f, "2.5"},     {1.25f, "1.25"},   {1.005f, "1.01"},
      {2.675f, "2.68"},    {9.995f, "10"},     {99.999f, "100"},  {0.004f, "0"},     {0.005f, "0.01"},
      {150.f, "150"},      {1.38f, "1.38"},    {-2.5f, "-2.5"},   {-0.001f, "0"},    {123456.78f, "123456.78"},
      {1e7f, "10000000"},  {0.1f, "0.1"},      {33.333332f, "33.33"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Common::DecimalText::Format(value), text) << value;
}

// The number picks the argument, so order is free; an index without an argument stays as written.
TEST(TextFormat, FillsNumberedPlaceholdersAndLeavesBrokenOnesAlone) {
  EXPECT_EQ(Common::TextFormat::Format("Reach level {0} to cash out {1}!", {"17", "$10"}), "Reach level 17 to cash out $10!");
  EXPECT_EQ(Common::TextFormat::Format("{1} before {0}", {"a", "b"}), "b before a");
  EXPECT_EQ(Common::TextFormat::Format("no placeholders", {"x"}), "no placeholders");
  EXPECT_EQ(Common::TextFormat::Format("needs {1}", {"only one"}), "needs {1}");
}

}  // namespace

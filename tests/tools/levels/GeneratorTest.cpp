/*
 * Generates whole level lists from a curve and measures the levels again with the fault check, the
 * level key and the solved facts, so that the generator's own word is not relied on. The three
 * tests hold a list to its curve, to its seed, and to an early refusal when a band cannot be met.
 */
#include "tools/levels/Generator.h"

#include "game/water/LevelCheck.h"
#include "tools/levels/CurveCheck.h"
#include "tools/levels/LevelCanon.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

using levels::DifficultyCurve;
using levels::Generator;

DifficultyCurve Curve(const char* text) {
  DifficultyCurve curve;
  std::string error;
  EXPECT_TRUE(DifficultyCurve::Parse(text, curve, error)) << error;
  return curve;
}

constexpr const char* kCurve = R"({"seed": 11, "bands": [
  {"levels": [1, 1], "colors": [2, 3], "emptyBottles": 2, "pours": [3, 5]},
  {"levels": [2, 9], "colors": [4, 6], "emptyBottles": 2, "pours": [10, 19]},
  {"levels": [10, 30], "colors": [7, 8], "emptyBottles": 2, "pours": [20, 26], "breatherEvery": 5}
]})";

TEST(GeneratorTest, LevelsFollowTheCurveAndAreSolvableAndDistinct) {
  const DifficultyCurve curve = Curve(kCurve);
  const auto levels = Generator::Generate(curve, {});
  ASSERT_EQ(levels.size(), 30u);
  std::set<std::string> keys;
  int breathers = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    SCOPED_TRACE(number);
    EXPECT_EQ(levels[i].lv, number);
    EXPECT_TRUE(Water::LevelCheck::Faults(levels[i], number).empty());
    // insert gives false for a key already present, so a repeated level fails at its own number.
    EXPECT_TRUE(keys.insert(levels::LevelCanon::Key(levels[i])).second);
    const auto facts = levels::LevelFacts::Of(levels[i], number);
    ASSERT_TRUE(facts.Solved());
    EXPECT_EQ(levels::CurveCheck::Faults(curve, facts), std::vector<std::string>{});
    const auto target = curve.TargetOf(number);
    EXPECT_EQ(facts.colors, target.colors);
    if (target.breather) {
      ++breathers;
      // The level before always exists, as the first breather is level 14, the fifth of the band
      // that starts at 10.
      EXPECT_LT(facts.Pours(), levels::LevelFacts::Of(levels[i - 1], number - 1).Pours());
    }
  }
  EXPECT_EQ(breathers, 4);  // levels 14, 19, 24 and 29
}

TEST(GeneratorTest, TheSeedDecidesTheListAndCountTakesItsStart) {
  const DifficultyCurve curve = Curve(kCurve);
  // With no seed given the curve's own, 11, is used, so this list must equal the one made with 11
  // and differ from the one made with 12.
  const auto first = Generator::Generate(curve, {8, std::nullopt});
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first, Generator::Generate(curve, {8, 11}));
  EXPECT_NE(first, Generator::Generate(curve, {8, 12}));
}

TEST(GeneratorTest, ARangeNoLevelCanMeetIsRefusedNamingTheBandBeforeTheListIsMade) {
  // Three colours never take 30 pours; the last band is tried before the first levels are made.
  const DifficultyCurve curve = Curve(R"({"bands": [
    {"levels": [1, 200], "colors": [4, 6], "emptyBottles": 2, "pours": [10, 19]},
    {"levels": [201, 205], "colors": [3, 3], "emptyBottles": 2, "pours": [30, 40]}
  ]})");
  // Generate has to throw here; reaching FAIL means that the impossible band was let through.
  try {
    Generator::Generate(curve, {});
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("band 2 (levels 201-205): level 201: no new level of 3 colours and 2 empty "
                                         "bottles has a shortest solution of 30 to 40 pours within 3000 tries"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace

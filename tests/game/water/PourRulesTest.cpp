#include "game/water/PourRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Water::PourRules;
using Units = std::vector<int>;

TEST(PourRulesTest, BandsTopColourAndTopCount) {
  struct Case {
    Units units;
    std::vector<PourRules::Band> bands;
    int topColor;
    int topCount;
  };
  const Case cases[] = {
      {{1, 1, 2}, {{1, 2}, {2, 1}}, 2, 1},
      {{}, {}, PourRules::kNoColor, 0},
      {{3, 3, 3, 3}, {{3, 4}}, 3, 4},
      {{0, 5, 5, 5}, {{0, 1}, {5, 3}}, 5, 3},
      {{2, 1, 2, 2}, {{2, 1}, {1, 1}, {2, 2}}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.units));
    EXPECT_EQ(PourRules::Bands(c.units), c.bands);
    EXPECT_EQ(PourRules::TopColor(c.units), c.topColor);
    EXPECT_EQ(PourRules::TopCount(c.units), c.topCount);
  }
}

TEST(PourRulesTest, CompleteIsEmptyOrFullOfOneColour) {
  const std::pair<Units, bool> cases[] = {
      {{}, true}, {{3, 3, 3, 3}, true}, {{3, 3, 3}, false}, {{3, 3, 4, 4}, false}, {{4, 3, 3, 3}, false},
  };
  for (const auto& [units, complete] : cases) {
    EXPECT_EQ(PourRules::IsComplete(units), complete) << ::testing::PrintToString(units);
  }
  EXPECT_TRUE(PourRules::IsWon(std::vector<Units>{{}, {1, 1, 1, 1}, {0, 0, 0, 0}}));
  EXPECT_FALSE(PourRules::IsWon(std::vector<Units>{{}, {1, 1, 1, 1}, {0, 0, 0}}));
}

TEST(PourRulesTest, PourMovesTheTopBandAsFarAsTheTargetHasRoom) {
  struct Case {
    Units source, target;
    int moved;
    Units sourceAfter, targetAfter;
  };
  const Case cases[] = {
      {{1, 2, 2, 2}, {0, 2}, 2, {1, 2}, {0, 2, 2, 2}},   // a 3-unit band into a 2-unit bottle moves 2
      {{1, 2, 2}, {}, 2, {1}, {2, 2}},                   // any colour into an empty bottle
      {{1, 1, 2}, {3, 3, 3, 2}, 0, {1, 1, 2}, {3, 3, 3, 2}},  // a full bottle refuses even its own colour
      {{1, 1, 2}, {1}, 0, {1, 1, 2}, {1}},               // a different top colour refuses
      {{2, 1, 1}, {0, 1}, 2, {2}, {0, 1, 1, 1}},         // the whole band when it fits
      {{}, {1}, 0, {}, {1}},                             // nothing to pour
      {{3, 3, 3, 3}, {}, 0, {3, 3, 3, 3}, {}},           // a complete bottle stays put
      {{3, 3, 3, 3}, {0, 3}, 0, {3, 3, 3, 3}, {0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.source) + " into " + ::testing::PrintToString(c.target));
    Units source = c.source, target = c.target;
    EXPECT_EQ(PourRules::PourCount(source, target), c.moved);
    EXPECT_EQ(PourRules::Pour(source, target), c.moved);
    EXPECT_EQ(source, c.sourceAfter);
    EXPECT_EQ(target, c.targetAfter);
  }
}

TEST(PourRulesTest, AcceptCountsPromisedUnits) {
  // An empty bottle promised 2 units of colour 5 by a pour under way.
  EXPECT_TRUE(PourRules::Accepts(2, 5, 5));
  EXPECT_FALSE(PourRules::Accepts(2, 5, 4));
  // Full counting promised units.
  EXPECT_FALSE(PourRules::Accepts(4, 5, 5));
  // Units promised but no top colour known yet.
  EXPECT_TRUE(PourRules::Accepts(1, PourRules::kNoColor, 7));
  EXPECT_EQ(PourRules::PourCount(3, 2), 2);
  EXPECT_EQ(PourRules::PourCount(3, 4), 0);
}

}  // namespace

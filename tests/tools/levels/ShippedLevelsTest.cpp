// The shipped level list against the shipped difficulty curve it was generated from.
#include "game/water/LevelCheck.h"
#include "game/water/LevelFile.h"
#include "tools/levels/CurveCheck.h"
#include "tools/levels/LevelCanon.h"
#include "tools/levels/LevelSource.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::vector<Water::Level> Read(const std::string& path) {
  std::vector<Water::Level> levels;
  std::string error;
  EXPECT_TRUE(levels::LevelSource::Read(DECANT_SOURCE_DIR + path, Water::LevelFile::kDefaultKey, levels, error))
      << error;
  return levels;
}

TEST(ShippedLevelsTest, EveryLevelFollowsTheShippedCurveIsSolvableAndDistinct) {
  levels::DifficultyCurve curve;
  std::string error;
  ASSERT_TRUE(levels::DifficultyCurve::Read(DECANT_SOURCE_DIR "/assets/levels/curve.json", curve, error)) << error;
  const auto levels = Read("/assets/resources/Data/Level.txt");
  ASSERT_EQ(static_cast<int>(levels.size()), curve.LevelCount());
  EXPECT_EQ(Read("/assets/levels/levels.json"), levels) << "the packaged file is not the plain list packed";

  std::set<std::string> keys;
  std::vector<levels::LevelFacts> facts;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    EXPECT_EQ(Water::LevelCheck::Faults(levels[i], number), std::vector<std::string>{});
    EXPECT_TRUE(keys.insert(levels::LevelCanon::Key(levels[i])).second) << "level " << number << " repeats";
    facts.push_back(levels::LevelFacts::Of(levels[i], number));
    ASSERT_TRUE(facts.back().Solved()) << "level " << number;
    EXPECT_EQ(levels::CurveCheck::Faults(curve, facts.back()), std::vector<std::string>{});
  }

  // Breathers where the curve puts them, each a step down from the level before; none in the
  // first ten levels, which teach the game.
  std::vector<int> breathers;
  for (const auto& level : facts) {
    if (!curve.TargetOf(level.number).breather) continue;
    breathers.push_back(level.number);
    EXPECT_LT(level.Pours(), facts[static_cast<std::size_t>(level.number - 2)].Pours()) << "level " << level.number;
  }
  ASSERT_FALSE(breathers.empty());
  EXPECT_GT(breathers.front(), 10);
  EXPECT_GT(breathers.size(), levels.size() / 8);

  // What a first-time player meets: level 1 teaches the pour in at most three pours (each pour
  // moves the step meter a step; a fourth would open the step popup over the first win popup);
  // 12 colours from about level 100.
  EXPECT_LE(facts[0].colors, 3);
  EXPECT_LE(facts[0].Pours(), 3);
  EXPECT_EQ(facts[99].colors, 12);
}

}  // namespace

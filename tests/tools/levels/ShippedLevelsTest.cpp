// The shipped level file (its solvability is checked by the CTest test that runs validate on it).
#include "game/water/LevelCheck.h"
#include "game/water/LevelFile.h"
#include "tools/levels/LevelCanon.h"
#include "tools/levels/LevelSource.h"
#include "tools/levels/Solver.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Reads the packaged list with the default key and stops at once if that fails, since the later
// checks index into it.
TEST(ShippedLevelsTest, AThousandDistinctWellFormedLevelsStartingGently) {
  std::vector<Water::Level> levels;
  std::string error;
  ASSERT_TRUE(levels::LevelSource::Read(DECANT_SOURCE_DIR "/assets/resources/Data/Level.txt",
                                        Water::LevelFile::kDefaultKey, levels, error))
      << error;
  ASSERT_GE(levels.size(), 1000u);
  std::set<std::string> keys;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // A level's number is its position plus one, so index 0 is reported as level 1.
    const int number = static_cast<int>(i) + 1;
    EXPECT_EQ(Water::LevelCheck::Faults(levels[i], number), std::vector<std::string>{});
    // insert() gives false for a key already in the set, so a repeat is caught at its second
    // appearance.
    EXPECT_TRUE(keys.insert(levels::LevelCanon::Key(levels[i])).second) << "level " << number << " repeats";
  }
  const auto first = levels::Solver::Solve(levels.front());
  ASSERT_EQ(first.outcome, levels::Solution::Outcome::Solved);
  // The opening level must take two or three pours.
  EXPECT_GE(first.pours.size(), 2u);
  EXPECT_LE(first.pours.size(), 3u);
}

}  // namespace

/*
 * Checks that a level's key ignores bottle order and colour names but still separates levels that
 * really differ. Disguise makes equivalent copies for the first two tests; the last compares
 * hand-made levels that are close to one another.
 */
#include "tools/levels/LevelCanon.h"

#include "engine/core/Random.h"
#include "tools/levels/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using levels::LevelCanon;
using Water::Level;

// The level with its bottles shuffled and its colours renamed at random.
Level Disguise(const Level& level, engine::Random& random) {
  // Colours index this table, so they must lie in 0 to 15. Shuffling it keeps the names distinct,
  // so two colours never merge.
  std::vector<int> names(16);
  std::iota(names.begin(), names.end(), 0);
  // Position i swaps with one from 0 to i. The upper bound has to be exclusive, or i = 15 could
  // reach names[16].
  for (int i = 15; i > 0; --i) std::swap(names[i], names[random.Range(0, i + 1)]);
  Level out = level;
  for (auto& bottle : out.bottles) {
    for (int& c : bottle.colorIndexs) c = names[static_cast<std::size_t>(c)];
  }
  for (int i = static_cast<int>(out.bottles.size()) - 1; i > 0; --i) {
    std::swap(out.bottles[i], out.bottles[random.Range(0, i + 1)]);
  }
  return out;
}

TEST(LevelCanonTest, SameKeyUpToBottleOrderAndColourNames) {
  engine::Random random(3);
  for (int i = 0; i < 40; ++i) {
    // The colour count runs from 2 to 12 and then starts again.
    const Level level = levels::Generator::RandomLevel(2 + i % 11, 2, random);
    const std::string key = LevelCanon::Key(level);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(LevelCanon::Key(Disguise(level, random)), key);
  }
}

TEST(LevelCanonTest, SymmetricLevelsKeepOneKey) {
  // Every bottle looks alike until colours are named: the key must not depend on which is first.
  const Level ring{1, {{{0, 0, 1, 1}}, {{1, 1, 2, 2}}, {{2, 2, 3, 3}}, {{3, 3, 0, 0}}, {{}}}};
  engine::Random random(5);
  const std::string key = LevelCanon::Key(ring);
  for (int k = 0; k < 20; ++k) EXPECT_EQ(LevelCanon::Key(Disguise(ring, random)), key);
}

TEST(LevelCanonTest, DifferentLevelsDiffer) {
  // c repeats one bottle where a reverses it, and d is a with one more empty bottle. flipped
  // differs from ring, apart from bottle order, only in the bottle of 0 and 3, which is upside
  // down.
  const Level a{1, {{{0, 0, 1, 1}}, {{1, 1, 0, 0}}, {{}}}};
  const Level b{1, {{{0, 1, 0, 1}}, {{1, 0, 1, 0}}, {{}}}};
  const Level c{1, {{{0, 0, 1, 1}}, {{0, 0, 1, 1}}, {{}}}};
  const Level d{1, {{{0, 0, 1, 1}}, {{1, 1, 0, 0}}, {{}}, {{}}}};
  const Level flipped{1, {{{0, 0, 1, 1}}, {{2, 2, 3, 3}}, {{1, 1, 2, 2}}, {{0, 0, 3, 3}}}};
  const Level ring{1, {{{0, 0, 1, 1}}, {{1, 1, 2, 2}}, {{2, 2, 3, 3}}, {{3, 3, 0, 0}}}};
  const std::vector<std::string> keys = {LevelCanon::Key(a), LevelCanon::Key(b), LevelCanon::Key(c),
                                         LevelCanon::Key(d), LevelCanon::Key(flipped), LevelCanon::Key(ring)};
  // Starting j after i compares each of the 15 pairs once and no key with itself.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    for (std::size_t j = i + 1; j < keys.size(); ++j) EXPECT_NE(keys[i], keys[j]) << i << " vs " << j;
  }
}

}  // namespace

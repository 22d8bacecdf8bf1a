/*
 * Checks the random generator's bounds, spread and repeatability. Seeds are fixed, so the
 * statistical checks give the same result on every run.
 */
#include "engine/core/App.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using engine::Random;

namespace {

std::vector<float> Draws(Random& random, int n) {
  std::vector<float> out;
  for (int i = 0; i < n; ++i) out.push_back(random.Value());
  return out;
}

TEST(Random, FractionsStayInZeroToOne) {
  Random random(7);
  double sum = 0;
  for (float v : Draws(random, 20000)) {
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    sum += v;
  }
  // The mean of 20000 even draws strays by about 0.002, so 0.01 leaves ample room.
  EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

TEST(Random, IntegerRangeIncludesMinAndExcludesMax) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(random.Range(5, 5), 5);  // empty range
  // A reversed range is treated like an empty one and gives its first argument.
  EXPECT_EQ(random.Range(5, 3), 5);
}

TEST(Random, FloatRangeSpreadsEvenlyFromMinToMax) {
  // Eight equal slices of [-1.5, 2.5] each take an eighth of the draws, and the draws reach both
  // ends: a range that is cut short, shifted, stuck or lopsided fails.
  Random random(7);
  constexpr int kDraws = 40000;
  std::vector<int> slices(8, 0);
  float low = 10, high = -10;
  for (int i = 0; i < kDraws; ++i) {
    const float v = random.Range(-1.5f, 2.5f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.5f);
    low = std::min(low, v);
    high = std::max(high, v);
    // A slice is 0.5 wide. A draw of exactly 2.5 would give index 8, so it is held to the last
    // slice.
    ++slices[std::min(7, static_cast<int>((v + 1.5f) / 0.5f))];
  }
  // 5000 draws per slice, give or take 500.
  for (int count : slices) EXPECT_NEAR(count, kDraws / 8, kDraws / 80) << "a slice of the range";
  EXPECT_LT(low, -1.5f + 0.001f);
  EXPECT_GT(high, 2.5f - 0.001f);
  EXPECT_EQ(random.Range(3.f, 3.f), 3.f);
}

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  std::vector<float> first = Draws(a, 50);
  EXPECT_EQ(first, Draws(b, 50));
  EXPECT_NE(first, Draws(c, 50));
  // Seeding again rewinds a generator that has already been drawn from.
  a.Seed(42);
  EXPECT_EQ(Draws(a, 50), first);
  engine::App app({.headless = true, .dataDir = {}, .settingsFile = {}, .seed = 42});
  // Holds only as long as building the App takes no draws from its generator.
  EXPECT_EQ(Draws(app.GetRandom(), 50), first);
}

}  // namespace

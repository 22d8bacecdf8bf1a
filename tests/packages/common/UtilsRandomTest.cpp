/*
 * Tests weighted picks, shuffles and sorts, by fixed inputs where the result is certain and by
 * counting many draws where it is not. IndexByWeight takes its random number as an argument and
 * can be checked case by case, while RandomByWeight and Shuffle draw for themselves. The fixture
 * gives its App a fixed seed, so that the counted draws do not vary from run to run.
 */
#include "engine/core/App.h"
#include "packages/common/util/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

using Common::SortData;
using Common::Utils;

namespace {

class UtilsRandomTest : public ::testing::Test {
 protected:
  engine::App app{{.headless = true, .dataDir = {}, .settingsFile = {}, .seed = 1234}};
};

TEST_F(UtilsRandomTest, IndexByWeightFollowsTheRunningSum) {
  struct Case {
    std::vector<int> weights;
    float r;
    int expected;
  };
  // The pick is the first index whose running sum exceeds r times the total. For {1, 2, 3} the
  // sums are 1, 3 and 6: r = 0.5 gives 3, which 3 does not exceed, so index 2; r = 0.49 gives
  // 2.94, so index 1. If no sum exceeds it, as with r = 1 or all zeros, the last index is
  // returned, even at weight zero. An empty list gives -1.
  const Case cases[] = {
      {{0, 0, 5}, 0.f, 2},   {{0, 0, 5}, 0.999f, 2}, {{3, 0, 0}, 0.f, 0},   {{3, 0, 0}, 0.99f, 0},
      {{3, 0, 0}, 1.f, 2},   {{}, 0.5f, -1},         {{0, 0, 0}, 0.5f, 2},  {{0, 0, 0}, 0.f, 2},
      {{1, 1}, 0.5f, 1},     {{1, 2, 3}, 0.1f, 0},   {{1, 2, 3}, 0.5f, 2},  {{1, 2, 3}, 0.49f, 1},
      {{4}, 1.f, 0},         {{2, 0, 2}, 0.5f, 2},
  };
  for (const Case& c : cases) {
    std::vector<float> floats(c.weights.begin(), c.weights.end());
    std::string label = ::testing::PrintToString(c.weights) + " r=" + std::to_string(c.r);
    EXPECT_EQ(Utils::IndexByWeight(c.weights, c.r), c.expected) << label;
    EXPECT_EQ(Utils::IndexByWeight(floats, c.r), c.expected) << label << " (float)";
  }
}

TEST_F(UtilsRandomTest, HugeIntegerWeightsDoNotOverflow) {
  const std::array<int, 3> weights{2'000'000'000, 2'000'000'000, 2'000'000'000};
  // The total of 6'000'000'000 does not fit 32 bits. The target of 5.4 billion lies past the
  // second sum of 4 billion.
  EXPECT_EQ(Utils::IndexByWeight(weights, 0.9f), 2);
}

TEST_F(UtilsRandomTest, RandomByWeightDrawsInProportionAndNeverAZeroWeight) {
  const int arrayWeights[] = {1, 2, 0, 3};
  const std::vector<float> listWeights{1, 2, 0, 3};
  constexpr int kDraws = 60000;
  std::array<int, 4> ints{}, floats{};
  for (int i = 0; i < kDraws; ++i) {
    ++ints[static_cast<std::size_t>(Utils::RandomByWeight(arrayWeights))];
    ++floats[static_cast<std::size_t>(Utils::RandomByWeight(listWeights))];
  }
  // The weights add up to 6, so 10000, 20000 and 30000 draws are expected, give or take 600. The
  // zero weight allows no tolerance.
  for (const auto& counts : {ints, floats}) {
    EXPECT_EQ(counts[2], 0);
    EXPECT_NEAR(counts[0], kDraws / 6, kDraws / 100);
    EXPECT_NEAR(counts[1], kDraws / 3, kDraws / 100);
    EXPECT_NEAR(counts[3], kDraws / 2, kDraws / 100);
  }
}

TEST_F(UtilsRandomTest, ShuffleShortLengthsLeaveTheSequenceAlone) {
  for (int length : {0, 1}) {
    std::vector<int> v{1, 2, 3, 4, 5};
    Utils::Shuffle(v, length);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5})) << length;
  }
  std::vector<int> empty;
  Utils::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
}

TEST_F(UtilsRandomTest, ShuffleTouchesOnlyTheFirstLengthElements) {
  for (int round = 0; round < 50; ++round) {
    std::array<int, 5> a{1, 2, 3, 4, 5};
    Utils::Shuffle(a, 3);
    EXPECT_EQ(a[3], 4);
    EXPECT_EQ(a[4], 5);
    // Sorting the shuffled part back shows that no element was lost or doubled.
    std::sort(a.begin(), a.begin() + 3);
    EXPECT_EQ(a, (std::array<int, 5>{1, 2, 3, 4, 5}));
  }
  std::vector<int> v{1, 2};
  // A length beyond the sequence is refused, not cut down to its size.
  EXPECT_THROW(Utils::Shuffle(v, 3), std::out_of_range);
}

TEST_F(UtilsRandomTest, ShuffleReachesEveryOrderAboutEquallyOften) {
  std::map<std::string, int> seen;
  constexpr int kRounds = 6000;
  for (int i = 0; i < kRounds; ++i) {
    char letters[] = {'a', 'b', 'c'};
    Utils::Shuffle(letters);
    ++seen[std::string(letters, 3)];
  }
  ASSERT_EQ(seen.size(), 6u);  // a shuffle that never leaves an element in place reaches only 2
  // Three letters have 3! = 6 orders, so about 1000 rounds each, with 200 allowed either way.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRounds / 6, kRounds / 30) << order;
}

TEST_F(UtilsRandomTest, SortsIntegersAscending) {
  const std::vector<std::vector<int>> cases{{}, {7}, {3, 1, 2}, {5, -1, 5, 0, -1}, {9, 8, 7, 6, 5, 4}};
  for (const auto& input : cases) {
    std::vector<int> list = input;
    Utils::Sort(list);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << ::testing::PrintToString(input);
    // Order alone would also pass if Sort overwrote elements, so the contents are compared as
    // well.
    EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), input.begin())) << ::testing::PrintToString(input);
  }
  int array[] = {4, 2, 3, 1};
  Utils::Sort(array);
  EXPECT_EQ((std::vector<int>(array, array + 4)), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(UtilsRandomTest, SortDataIsStableOnEqualKeys) {
  // The objects are built as std::string because any_cast needs the exact stored type; a bare
  // literal would be held as const char* and the cast below would throw.
  std::vector<SortData> data{{std::string("b1"), 2.f}, {std::string("a"), 1.f}, {std::string("b2"), 2.f},
                             {std::string("c"), 3.f},  {std::string("b3"), 2.f}};
  Utils::Sort(data);
  std::vector<std::string> order;
  for (const SortData& d : data) order.push_back(std::any_cast<std::string>(d.obj));
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b1", "b2", "b3", "c"}));
}

}  // namespace

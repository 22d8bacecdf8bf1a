/*
 * Checks that entries leave by recency once their summed costs, given by the caller at Put, pass
 * the bound.
 */
#include "engine/text/LruCache.h"

#include <gtest/gtest.h>

#include <string>

using engine::text::LruCache;

namespace {

TEST(LruCache, ForgetsTheLeastRecentlyUsedOncePastItsBound) {
  LruCache<std::string, int> cache(10);
  cache.Put("a", 1, 4);
  cache.Put("b", 2, 4);
  ASSERT_NE(cache.Find(std::string("a")), nullptr);  // a is now the most recent
  cache.Put("c", 3, 4);                              // 12 > 10: b goes
  EXPECT_EQ(cache.Find(std::string("b")), nullptr);
  EXPECT_EQ(*cache.Find(std::string("a")), 1);
  EXPECT_EQ(*cache.Find(std::string("c")), 3);
  EXPECT_EQ(cache.Cost(), 8u);
}

TEST(LruCache, ReplacesAndKeepsAnEntryLargerThanTheBound) {
  LruCache<std::string, int> cache(10);
  cache.Put("a", 1, 4);
  // The cost is replaced, not added: 6 rather than 4 + 6 = 10.
  cache.Put("a", 5, 6);
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(cache.Cost(), 6u);
  // 50 exceeds the bound by itself, so a goes but the newest entry stays.
  cache.Put("huge", 2, 50);
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(*cache.Find(std::string("huge")), 2);
  cache.Clear();
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_EQ(cache.Cost(), 0u);
}

}  // namespace

/*
 * Pins down a promise that can resolve repeatedly: each Resolve calls the callbacks registered so
 * far, in order, and keeps no value for later ones.
 */
#include "packages/common/util/Promise.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Common::Promise;

namespace {

TEST(PromiseTest, ResolveWithoutThenDoesNothingAndNullCallbacksAreSkipped) {
  Promise<> none;
  none.Resolve();
  Promise<int> one;
  std::vector<int> got;
  one.Then(nullptr);
  one.Then([&](int v) { got.push_back(v); });
  one.Resolve(7);
  EXPECT_EQ(got, (std::vector<int>{7}));
}

// The second callback misses true and hears only false, while the first hears both.
TEST(PromiseTest, EveryResolveCallsEveryCallbackAndALateOneMissesTheEarlierValues) {
  Promise<bool> promise;
  std::vector<std::string> got;
  promise.Then([&](bool v) { got.push_back(std::string("a") + (v ? "1" : "0")); });
  promise.Resolve(true);
  promise.Then([&](bool v) { got.push_back(std::string("b") + (v ? "1" : "0")); });
  promise.Resolve(false);
  EXPECT_EQ(got, (std::vector<std::string>{"a1", "a0", "b0"}));
}

// The pass has to look at the list's current length, not the length at its start, to reach the
// callbacks added meanwhile. Only the last of the 32 records itself, which shows that the pass got
// to the end.
TEST(PromiseTest, ACallbackAddedDuringResolveRunsInTheSamePassAfterTheOthers) {
  Promise<bool, std::string> promise;
  std::vector<std::string> got;
  promise.Then([&](bool, const std::string& text) {
    got.push_back("first " + text);
    // Enough new callbacks to move the list: the running one must not be left dangling.
    for (int i = 0; i < 32; ++i) promise.Then([&, i](bool, const std::string&) {
        if (i == 31) got.push_back("added");
      });
  });
  promise.Then([&](bool, const std::string& text) { got.push_back("second " + text); });
  promise.Resolve(true, "body");
  EXPECT_EQ(got, (std::vector<std::string>{"first body", "second body", "added"}));
}

// Resolve does not catch the exception, so its caller must expect one and later callbacks miss
// that value.
TEST(PromiseTest, AFailingCallbackStopsThePassAndPropagates) {
  Promise<int> promise;
  int after = 0;
  promise.Then([](int) { throw std::runtime_error("listener broke"); });
  promise.Then([&](int) { ++after; });
  EXPECT_THROW(promise.Resolve(1), std::runtime_error);
  EXPECT_EQ(after, 0);
}

}  // namespace

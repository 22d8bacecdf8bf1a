/*
 * Checks the solver's outcome, its number of pours and the pours themselves against the game's own
 * pouring rules. Hand-made levels pin known answers, and random small ones are compared with a
 * plain breadth-first search that shares no code with the solver beyond those rules. A solution
 * counts when it has the shortest length and wins when replayed, so the tests do not depend on
 * which of several shortest solutions is returned.
 */
#include "tools/levels/Solver.h"

#include "engine/core/Random.h"
#include "game/water/PourRules.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace {

using levels::Solution;
using levels::Solver;
using Water::Level;
using Water::PourRules;
using Bottles = std::vector<std::vector<int>>;

// Copies the units out of the level, so that replay and search can change bottles while the level
// stays as it was.
Bottles BottlesOf(const Level& level) {
  Bottles bottles;
  for (const auto& b : level.bottles) bottles.push_back(b.colorIndexs);
  return bottles;
}

// Plays the pours with the game's rules; false when a pour is refused or the level is not won.
// (Pour refuses a source the board would not lift.)
bool WinsByPlaying(const Level& level, const std::vector<levels::Pour>& pours) {
  Bottles bottles = BottlesOf(level);
  for (const auto& pour : pours) {
    if (pour.from == pour.to) return false;
    if (PourRules::Pour(bottles.at(static_cast<std::size_t>(pour.from)), bottles.at(static_cast<std::size_t>(pour.to))) == 0) {
      return false;
    }
  }
  return PourRules::IsWon(bottles);
}

// Breadth-first search over every pour the game allows, keeping bottle order: the reference length of a
// shortest solution, or -1 when there is none.
int ReferenceShortest(const Level& level) {
  // Serves as the visited set as well as the distance table. States that differ just in bottle
  // order count as different, which costs time but leaves the shortest length unchanged.
  std::map<Bottles, int> depth;
  std::deque<Bottles> queue;
  depth[BottlesOf(level)] = 0;
  queue.push_back(BottlesOf(level));
  while (!queue.empty()) {
    Bottles here = queue.front();
    queue.pop_front();
    const int d = depth[here];
    // States leave the queue in order of depth, so the first won state has the smallest number of
    // pours. A level already won gives 0.
    if (PourRules::IsWon(here)) return d;
    for (std::size_t s = 0; s < here.size(); ++s) {
      for (std::size_t t = 0; t < here.size(); ++t) {
        if (s == t) continue;
        // Pour changes both bottles, so each pair starts from a fresh copy of the state.
        Bottles next = here;
        if (PourRules::Pour(next[s], next[t]) == 0) continue;
        // emplace fails for a state already seen, which was reached in as few pours or fewer. This
        // also ends the search, because the units can be arranged in a finite number of ways.
        if (depth.emplace(next, d + 1).second) queue.push_back(std::move(next));
      }
    }
  }
  return -1;
}

// `colors` colours of 4 units dropped at random into `bottles` bottles (some left part full).
Level RandomSmallLevel(int colors, int bottles, engine::Random& random) {
  // Needs at least as many bottles as colours, or the retry loop below would find no room and run
  // forever. Two colours in three bottles put 8 units into 12 places.
  Level level;
  level.bottles.resize(static_cast<std::size_t>(bottles));
  for (int c = 0; c < colors; ++c) {
    for (int u = 0; u < PourRules::kCapacity; ++u) {
      for (;;) {
        auto& units = level.bottles[static_cast<std::size_t>(random.Range(0, bottles))].colorIndexs;
        if (static_cast<int>(units.size()) < PourRules::kCapacity) {
          // Range leaves out its upper bound, so size() + 1 lets the unit land anywhere from the
          // bottom to on top of the last one.
          units.insert(units.begin() + random.Range(0, static_cast<int>(units.size()) + 1), c);
          break;
        }
      }
    }
  }
  return level;
}

TEST(SolverTest, HandMadeLevels) {
  struct Case {
    const char* name;
    Level level;
    int pours;  // -1: unsolvable
  };
  const Case cases[] = {
      {"already won", {1, {{{0, 0, 0, 0}}, {{}}}}, 0},
      {"one pour", {1, {{{0, 0}}, {{0, 0}}}}, 1},
      {"swap two tops", {1, {{{0, 0, 0, 1}}, {{1, 1, 1, 0}}, {{}}}}, 3},
      {"interleaved with no room", {1, {{{0, 1, 0, 1}}, {{1, 0, 1, 0}}}}, -1},
      {"through the empty bottle", {1, {{{1, 0, 0, 0}}, {{0, 1, 1, 1}}, {{}}}}, 3},
      {"colour short of a bottle", {1, {{{0, 0, 0}}, {{}}}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Solution solution = Solver::Solve(c.level);
    if (c.pours < 0) {
      EXPECT_EQ(solution.outcome, Solution::Outcome::Unsolvable);
      continue;
    }
    ASSERT_EQ(solution.outcome, Solution::Outcome::Solved);
    EXPECT_EQ(static_cast<int>(solution.pours.size()), c.pours);
    EXPECT_TRUE(WinsByPlaying(c.level, solution.pours));
  }
}

TEST(SolverTest, MatchesExhaustiveSearchOnSmallLevels) {
  engine::Random random(7);
  int unsolvable = 0;
  for (int i = 0; i < 60; ++i) {
    // Gives 2 to 4 colours with one or two bottles more than colours: i = 5 makes 4 colours in 6
    // bottles.
    const int colors = 2 + i % 3;
    Level level = RandomSmallLevel(colors, colors + 1 + i % 2, random);
    SCOPED_TRACE(::testing::PrintToString(BottlesOf(level)));
    const int expected = ReferenceShortest(level);
    Solution solution = Solver::Solve(level);
    if (expected < 0) {
      ++unsolvable;
      EXPECT_EQ(solution.outcome, Solution::Outcome::Unsolvable);
    } else {
      ASSERT_EQ(solution.outcome, Solution::Outcome::Solved);
      EXPECT_EQ(static_cast<int>(solution.pours.size()), expected);
      EXPECT_TRUE(WinsByPlaying(level, solution.pours));
    }
  }
  EXPECT_GT(unsolvable, 0);  // the sample covers unsolvable levels as well
}

// With a budget of 1 the solver must say that it gave up and must not call the level unsolvable.
// The default budget then proves that the level does have a solution.
TEST(SolverTest, GivesUpAfterItsBudget) {
  const Level level{1, {{{0, 1, 2, 3}}, {{1, 2, 3, 0}}, {{2, 3, 0, 1}}, {{3, 0, 1, 2}}, {{}}, {{}}}};
  Solution solution = Solver::Solve(level, 1);
  EXPECT_EQ(solution.outcome, Solution::Outcome::GaveUp);
  EXPECT_EQ(Solver::Solve(level).outcome, Solution::Outcome::Solved);
}

}  // namespace

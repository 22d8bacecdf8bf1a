#include "game/solver/Solver.h"

#include "engine/core/Random.h"
#include "game/water/PourRules.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace {

using Water::PourRules;
using Water::ProvenStates;
using Water::Solution;
using Water::Solver;
using Bottles = std::vector<std::vector<int>>;
using Outcome = Solution::Outcome;

// Plays the pours with the game's rules; false when a pour is refused or the board is not won.
// (Pour refuses a source the board would not lift.)
bool WinsByPlaying(Bottles bottles, const std::vector<Water::Pour>& pours) {
  for (const auto& pour : pours) {
    if (pour.from == pour.to) return false;
    if (PourRules::Pour(bottles.at(static_cast<std::size_t>(pour.from)), bottles.at(static_cast<std::size_t>(pour.to))) == 0) {
      return false;
    }
  }
  return PourRules::IsWon(bottles);
}

// Breadth-first search over every pour the game allows, keeping bottle order: the reference length
// of a shortest solution, or -1 when there is none.
int ReferenceShortest(const Bottles& start) {
  std::map<Bottles, int> depth;
  std::deque<Bottles> queue;
  depth[start] = 0;
  queue.push_back(start);
  while (!queue.empty()) {
    Bottles here = queue.front();
    queue.pop_front();
    const int d = depth[here];
    if (PourRules::IsWon(here)) return d;
    for (std::size_t s = 0; s < here.size(); ++s) {
      for (std::size_t t = 0; t < here.size(); ++t) {
        if (s == t) continue;
        Bottles next = here;
        if (PourRules::Pour(next[s], next[t]) == 0) continue;
        if (depth.emplace(next, d + 1).second) queue.push_back(std::move(next));
      }
    }
  }
  return -1;
}

// `colors` colours of 4 units dropped at random into `bottles` bottles (some left part full).
Bottles RandomSmallBoard(int colors, int bottles, engine::Random& random) {
  Bottles board(static_cast<std::size_t>(bottles));
  for (int c = 0; c < colors; ++c) {
    for (int u = 0; u < PourRules::kCapacity; ++u) {
      for (;;) {
        auto& units = board[static_cast<std::size_t>(random.Range(0, bottles))];
        if (static_cast<int>(units.size()) < PourRules::kCapacity) {
          units.insert(units.begin() + random.Range(0, static_cast<int>(units.size()) + 1), c);
          break;
        }
      }
    }
  }
  return board;
}

// A 4-colour board with two empty bottles whose shortest solution is a dozen pours long.
const Bottles kTangle{{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}, {}, {}};

TEST(SolverTest, HandMadeBoards) {
  struct Case {
    const char* name;
    Bottles bottles;
    int pours;  // -1: unsolvable
  };
  const Case cases[] = {
      {"already won", {{0, 0, 0, 0}, {}}, 0},
      {"one pour", {{0, 0}, {0, 0}}, 1},
      {"swap two tops", {{0, 0, 0, 1}, {1, 1, 1, 0}, {}}, 3},
      {"interleaved with no room", {{0, 1, 0, 1}, {1, 0, 1, 0}}, -1},
      {"through the empty bottle", {{1, 0, 0, 0}, {0, 1, 1, 1}, {}}, 3},
      {"colour short of a bottle", {{0, 0, 0}, {}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Solution solution = Solver::Solve(c.bottles);
    if (c.pours < 0) {
      EXPECT_EQ(solution.outcome, Outcome::Unsolvable);
      continue;
    }
    ASSERT_EQ(solution.outcome, Outcome::Solved);
    EXPECT_EQ(static_cast<int>(solution.pours.size()), c.pours);
    EXPECT_TRUE(WinsByPlaying(c.bottles, solution.pours));
  }
}

TEST(SolverTest, MatchesExhaustiveSearchOnSmallBoards) {
  engine::Random random(7);
  int unsolvable = 0;
  for (int i = 0; i < 60; ++i) {
    const int colors = 2 + i % 3;
    const Bottles board = RandomSmallBoard(colors, colors + 1 + i % 2, random);
    SCOPED_TRACE(::testing::PrintToString(board));
    const int expected = ReferenceShortest(board);
    Solution solution = Solver::Solve(board);
    if (expected < 0) {
      ++unsolvable;
      EXPECT_EQ(solution.outcome, Outcome::Unsolvable);
    } else {
      ASSERT_EQ(solution.outcome, Outcome::Solved);
      EXPECT_EQ(static_cast<int>(solution.pours.size()), expected);
      EXPECT_TRUE(WinsByPlaying(board, solution.pours));
    }
  }
  EXPECT_GT(unsolvable, 0);  // the sample covers unsolvable boards as well
}

TEST(SolverTest, GivesUpAfterItsBudgetOrWhenStopped) {
  Water::SearchLimits one;
  one.maxExpanded = 1;
  EXPECT_EQ(Solver::Solve(kTangle, one).outcome, Outcome::GaveUp);

  std::stop_source stop;
  stop.request_stop();
  Water::SearchLimits stopped;
  stopped.stop = stop.get_token();
  EXPECT_EQ(Solver::Solve(kTangle, stopped).outcome, Outcome::GaveUp);

  EXPECT_EQ(Solver::Solve(kTangle).outcome, Outcome::Solved);
}

TEST(SolverTest, BoardsItCannotHoldAreNotSearched) {
  Bottles tooMany(Solver::kMaxBottles + 1);
  tooMany[0] = {0, 0, 0, 0};
  tooMany[1] = {0};  // even a board that looks unsolvable is not judged
  EXPECT_EQ(Solver::Solve(tooMany).outcome, Outcome::GaveUp);
  EXPECT_EQ(Solver::Solve(Bottles{{Water::BottleCodes::kMaxColors}, {}}).outcome, Outcome::GaveUp);
  EXPECT_EQ(Solver::Solve(Bottles{{-1}, {}}).outcome, Outcome::GaveUp);
}

// Every board along a shortest solution, from the start to the last before the win.
std::vector<Bottles> BoardsAlong(Bottles board, const std::vector<Water::Pour>& pours) {
  std::vector<Bottles> boards;
  for (const auto& pour : pours) {
    boards.push_back(board);
    PourRules::Pour(board[static_cast<std::size_t>(pour.from)], board[static_cast<std::size_t>(pour.to)]);
  }
  return boards;
}

TEST(SolverTest, AProvenStoreAnswersEveryBoardAlongASolutionWithoutSearching) {
  ProvenStates proven;
  const Solution first = Solver::Solve(kTangle, {}, &proven);
  ASSERT_EQ(first.outcome, Outcome::Solved);
  EXPECT_GT(first.expanded, 0u);
  const auto boards = BoardsAlong(kTangle, first.pours);
  for (std::size_t i = 0; i < boards.size(); ++i) {
    SCOPED_TRACE(i);
    // Bottle order does not matter to the store: the board reversed is the same position.
    Bottles reversed(boards[i].rbegin(), boards[i].rend());
    for (const Bottles& board : {boards[i], reversed}) {
      const Solution again = Solver::Solve(board, {}, &proven);
      ASSERT_EQ(again.outcome, Outcome::Solved);
      EXPECT_EQ(again.expanded, 0u);
      EXPECT_EQ(again.pours.size(), first.pours.size() - i);
      EXPECT_TRUE(WinsByPlaying(board, again.pours));
    }
  }
}

TEST(SolverTest, ASearchJoiningAProvenWinStaysShortest) {
  const Solution reference = Solver::Solve(kTangle);
  ASSERT_EQ(reference.outcome, Outcome::Solved);
  const auto boards = BoardsAlong(kTangle, reference.pours);
  for (std::size_t i = 1; i < boards.size(); i += 3) {
    SCOPED_TRACE(i);
    ProvenStates proven;
    ASSERT_EQ(Solver::Solve(boards[i], {}, &proven).outcome, Outcome::Solved);
    const Solution joined = Solver::Solve(kTangle, {}, &proven);
    ASSERT_EQ(joined.outcome, Outcome::Solved);
    EXPECT_EQ(joined.pours.size(), reference.pours.size());
    EXPECT_TRUE(WinsByPlaying(kTangle, joined.pours));
  }
}

TEST(SolverTest, ADeadEndIsRememberedAndNeverEntered) {
  ProvenStates proven;
  const Bottles dead{{0, 1, 0, 1}, {1, 0, 1, 0}};
  EXPECT_EQ(Solver::Solve(dead, {}, &proven).outcome, Outcome::Unsolvable);
  const Solution again = Solver::Solve(dead, {}, &proven);
  EXPECT_EQ(again.outcome, Outcome::Unsolvable);
  EXPECT_EQ(again.expanded, 0u);
  // The same board with an extra bottle is another position, and can be won.
  EXPECT_EQ(Solver::Solve(Bottles{{0, 1, 0, 1}, {1, 0, 1, 0}, {}}, {}, &proven).outcome, Outcome::Solved);
}

TEST(SolverTest, AFullStoreStartsAgain) {
  ProvenStates proven(4);
  ASSERT_EQ(Solver::Solve(kTangle, {}, &proven).outcome, Outcome::Solved);
  EXPECT_LE(proven.Size(), 4u);
  // What stayed is still a true tail of the solution: solving again is still shortest.
  const Solution again = Solver::Solve(kTangle, {}, &proven);
  EXPECT_EQ(again.pours.size(), Solver::Solve(kTangle).pours.size());
  EXPECT_TRUE(WinsByPlaying(kTangle, again.pours));
}

}  // namespace

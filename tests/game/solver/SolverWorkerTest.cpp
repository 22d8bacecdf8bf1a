/*
 * Asks a solver worker about boards and checks the answers it hands back. Ask queues a board and
 * returns its id, WaitIdle waits for the work to finish, and Take empties the list of answers. The
 * number given to the constructor limits each search.
 */
#include "game/solver/SolverWorker.h"

#include <gtest/gtest.h>

namespace {

using Water::Solution;
using Water::SolverWorker;
using Outcome = Solution::Outcome;
using namespace std::chrono_literals;

// A board that cannot be won as it stands but can with one more empty bottle.
const SolverWorker::Board kStuck{{0, 1, 0, 1}, {1, 0, 1, 0}};

// A timeout is reported but does not stop the test, so callers check the number of answers before
// they index them.
std::vector<SolverWorker::Answer> Answers(SolverWorker& worker) {
  EXPECT_TRUE(worker.WaitIdle(10s));
  return worker.Take();
}

TEST(SolverWorkerTest, AnswersWhatItWasAskedWithTheBoard) {
  SolverWorker worker(100'000);
  const std::uint64_t id = worker.Ask({{0, 0, 1}, {1, 1, 1, 0}, {0}}, false);
  const auto answers = Answers(worker);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].id, id);
  EXPECT_EQ(answers[0].board, (SolverWorker::Board{{0, 0, 1}, {1, 1, 1, 0}, {0}}));
  EXPECT_EQ(answers[0].solution.outcome, Outcome::Solved);
  EXPECT_FALSE(answers[0].withExtraBottle);
  EXPECT_TRUE(worker.Take().empty());  // taken once
}

TEST(SolverWorkerTest, ADeadBoardIsAlsoTriedWithAnExtraBottleWhenAsked) {
  SolverWorker worker(100'000);
  worker.Ask(kStuck, true);
  auto answers = Answers(worker);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].solution.outcome, Outcome::Unsolvable);
  ASSERT_TRUE(answers[0].withExtraBottle);
  EXPECT_EQ(answers[0].withExtraBottle->outcome, Outcome::Solved);

  // The same worker is asked again on purpose: what it proved about the board is kept between
  // questions, so this answer expands nothing.
  worker.Ask(kStuck, false);
  answers = Answers(worker);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].withExtraBottle);
  EXPECT_EQ(answers[0].solution.expanded, 0u);  // proven the first time
}

TEST(SolverWorkerTest, ANewerBoardReplacesOneThatWaits) {
  SolverWorker worker(100'000);
  std::uint64_t last = 0;
  // Asking is expected to outrun solving, so waiting boards get replaced. How many answers come
  // back depends on timing; only the last id is certain to be among them.
  for (int i = 0; i < 20; ++i) last = worker.Ask({{0, 0, 0, 1}, {1, 1, 1, 0}, {}}, false);
  const auto answers = Answers(worker);
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back().id, last);
  EXPECT_LT(answers.size(), 20u);
}

TEST(SolverWorkerTest, TheBudgetBoundsASearch) {
  SolverWorker worker(1);
  // The extra bottle is asked for, but a search cut off at 1 has proved nothing, so the wider try
  // must not happen.
  worker.Ask({{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}, {}, {}}, true);
  const auto answers = Answers(worker);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].solution.outcome, Outcome::GaveUp);
  EXPECT_FALSE(answers[0].withExtraBottle);  // only a board proven dead is tried wider
}

}  // namespace

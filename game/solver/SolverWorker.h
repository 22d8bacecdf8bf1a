#pragma once
// Searches boards on a thread of its own, so that the frame loop never waits for a proof. One
// board is searched at a time: asking about another stops the search under way and drops any
// board still waiting, since only the newest board matters. Answers wait until the frame loop
// takes them. The worker keeps the store of proven positions that every search shares.
#include "game/solver/ProvenStates.h"
#include "game/solver/Solver.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace Water {

class SolverWorker {
 public:
  using Board = std::vector<std::vector<int>>;

  struct Answer {
    std::uint64_t id = 0;
    Board board;
    Solution solution;
    // For a board that cannot be won, when asked: the same board with one more empty bottle.
    std::optional<Solution> withExtraBottle;
  };

  // `budget`: positions one search may expand before it gives up.
  explicit SolverWorker(std::uint64_t budget);
  // Stops the search under way and waits for the thread.
  ~SolverWorker();
  SolverWorker(const SolverWorker&) = delete;
  SolverWorker& operator=(const SolverWorker&) = delete;

  // Queues `board` (unit lists in board order) and answers the number its answer will carry.
  std::uint64_t Ask(Board board, bool extraBottle);
  // The answers that have arrived since the last call, oldest first.
  std::vector<Answer> Take();
  // Nothing is waiting or being searched.
  bool Idle();
  // Waits (without taking answers) until Idle or `timeout` has passed; answers Idle.
  bool WaitIdle(std::chrono::milliseconds timeout);

 private:
  struct Job {
    std::uint64_t id;
    Board board;
    bool extraBottle;
  };
  void Work(std::stop_token stop);
  Answer Search(Job job, std::stop_token stop);

  const std::uint64_t budget_;
  ProvenStates proven_;  // only the worker thread touches it

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable_any idle_;
  std::optional<Job> waiting_;
  bool busy_ = false;
  std::stop_source current_;  // stops the search under way
  std::deque<Answer> answers_;
  std::uint64_t nextId_ = 1;
  std::jthread worker_;
};

}  // namespace Water

#pragma once
// The game's one searcher of boards, shared by the hint and the dead-end check so that whichever
// asks first about a board answers the other as well: a worker thread with a node budget and the
// store of proven positions (it lives as long as the App), and the last few answers on the frame
// loop's side. Nothing here waits for the worker.
#include "game/solver/SolverWorker.h"

#include <chrono>
#include <deque>
#include <optional>

namespace Water {

class BoardSearch {
 public:
  using Board = SolverWorker::Board;
  // Positions one search may expand: under 50 MB of memory and a few tenths of a second on
  // the hardest boards of 16 bottles; the shipped levels' boards need a small share of it.
  static constexpr std::uint64_t kBudget = 150'000;

  static BoardSearch& Instance();
  // Null until something has asked.
  static BoardSearch* Peek();

  // Asks the worker about `board` (unit lists in board order) unless it is the board being
  // searched or one already answered. A board that cannot be won is also tried with one more
  // empty bottle.
  void Ask(const Board& board);
  // The answer about exactly this board once it has arrived, else null.
  const SolverWorker::Answer* Find(const Board& board);
  // Waits, without taking answers, until the worker has nothing to do; false after `timeout`.
  bool WaitIdle(std::chrono::milliseconds timeout) { return worker_.WaitIdle(timeout); }

 private:
  static constexpr std::size_t kKeptAnswers = 8;
  BoardSearch() : worker_(kBudget) {}
  void TakeAnswers();

  SolverWorker worker_;
  std::optional<Board> asked_;  // asked and not yet answered
  std::deque<SolverWorker::Answer> answers_;  // newest last
};

}  // namespace Water

/*
 * Passes boards to the worker and keeps its latest answers. Ask and Find both collect finished
 * answers first, so a caller only has to poll.
 */
#include "game/assist/BoardSearch.h"

#include "engine/core/LazyInstance.h"

#include <algorithm>

namespace Water {

BoardSearch& BoardSearch::Instance() {
  return engine::LazyInstance<BoardSearch>::Get([] { return new BoardSearch(); });
}

BoardSearch* BoardSearch::Peek() { return engine::LazyInstance<BoardSearch>::Peek(); }

void BoardSearch::Ask(const Board& board) {
  TakeAnswers();
  if (asked_ == board || Find(board)) return;
  asked_ = board;
  worker_.Ask(board, true);
}

const SolverWorker::Answer* BoardSearch::Find(const Board& board) {
  TakeAnswers();
  // The result points into the deque, and a later Ask or Find may evict it, so use it at once.
  auto it = std::find_if(answers_.rbegin(), answers_.rend(), [&](const SolverWorker::Answer& a) { return a.board == board; });
  return it == answers_.rend() ? nullptr : &*it;
}

void BoardSearch::TakeAnswers() {
  for (SolverWorker::Answer& answer : worker_.Take()) {
    // An answer for an earlier board leaves asked_ set but is still stored.
    if (asked_ == answer.board) asked_.reset();
    answers_.push_back(std::move(answer));
    if (answers_.size() > kKeptAnswers) answers_.pop_front();
  }
}

}  // namespace Water

/*
 * Runs searches on one thread, fed through a single waiting slot. Ask fills the slot and stops the
 * current search; Work empties it, searches with the mutex released and queues the answer for
 * Take. The mutex guards the slot, the busy flag, the stop source and the answers.
 */
#include "game/solver/SolverWorker.h"

namespace Water {

SolverWorker::SolverWorker(std::uint64_t budget) : budget_(budget) {
  worker_ = std::jthread([this](std::stop_token stop) { Work(stop); });
}

SolverWorker::~SolverWorker() {
  {
    std::lock_guard lock(mutex_);
    current_.request_stop();
  }
  worker_.request_stop();
  worker_.join();
}

std::uint64_t SolverWorker::Ask(Board board, bool extraBottle) {
  std::lock_guard lock(mutex_);
  const std::uint64_t id = nextId_++;
  // Replaces a job not yet started, whose number then never gets an answer.
  waiting_ = Job{id, std::move(board), extraBottle};
  current_.request_stop();
  wake_.notify_one();
  return id;
}

std::vector<SolverWorker::Answer> SolverWorker::Take() {
  std::lock_guard lock(mutex_);
  std::vector<Answer> taken(std::make_move_iterator(answers_.begin()), std::make_move_iterator(answers_.end()));
  answers_.clear();
  return taken;
}

bool SolverWorker::Idle() {
  std::lock_guard lock(mutex_);
  return !busy_ && !waiting_;
}

bool SolverWorker::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout, [&] { return !busy_ && !waiting_; });
}

void SolverWorker::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [&] { return waiting_.has_value(); })) {
    Job job = std::move(*waiting_);
    waiting_.reset();
    // Set under the same lock that empties the slot, so Idle cannot miss a job between the two.
    busy_ = true;
    // A stop request cannot be withdrawn, so each job needs a fresh source.
    current_ = std::stop_source();
    std::stop_token jobStop = current_.get_token();
    lock.unlock();
    Answer answer = Search(std::move(job), jobStop);
    lock.lock();
    busy_ = false;
    // A search stopped for a newer board answers nothing.
    if (!jobStop.stop_requested()) answers_.push_back(std::move(answer));
    idle_.notify_all();
  }
}

SolverWorker::Answer SolverWorker::Search(Job job, std::stop_token stop) {
  SearchLimits limits;
  limits.maxExpanded = budget_;
  limits.stop = stop;
  Answer answer;
  answer.id = job.id;
  answer.solution = Solver::Solve(job.board, limits, &proven_);
  // The second search gets the full budget again, so one job may expand up to twice budget_
  // positions.
  if (job.extraBottle && answer.solution.outcome == Solution::Outcome::Unsolvable) {
    Board wider = job.board;
    wider.emplace_back();
    answer.withExtraBottle = Solver::Solve(wider, limits, &proven_);
  }
  // Moved last, since both searches read the board.
  answer.board = std::move(job.board);
  return answer;
}

}  // namespace Water

// How soon a hint is ready on the shipped levels: every board reached along each level's shortest
// solution (the start included, the won board not), with the game's search budget. Two ways:
//   Cold    each board searched from nothing, as if no search had met it: the worst a hint meets
//   Worker  the boards asked of one worker per level in the order a player reaches them, timed
//           from the ask until the frame loop could take the answer (the thread hand-off
//           included): the dead-end check asks the same after every pour, so the store has
//           usually proven the board before the hint button is pressed
// Each reports the boards, the median, the 99th percentile and the worst in milliseconds, how many
// took over 16 ms (a frame) and over 100 ms, and how many the budget cut short.
#include "game/assist/BoardSearch.h"
#include "game/solver/Solver.h"
#include "game/solver/SolverWorker.h"
#include "game/water/LevelFile.h"
#include "game/water/PourRules.h"
#include "tools/levels/LevelSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using Board = std::vector<std::vector<int>>;
using Clock = std::chrono::steady_clock;

// Every level's boards along its shortest solution, level by level.
std::vector<std::vector<Board>> ShippedPaths() {
  std::vector<Water::Level> levels;
  std::string error;
  if (!levels::LevelSource::Read(DECANT_SOURCE_DIR "/assets/resources/Data/Level.txt", Water::LevelFile::kDefaultKey,
                                 levels, error)) {
    throw std::runtime_error(error);
  }
  std::vector<std::vector<Board>> paths;
  for (const Water::Level& level : levels) {
    Board board;
    for (const auto& bottle : level.bottles) board.push_back(bottle.colorIndexs);
    const Water::Solution solution = Water::Solver::Solve(board);
    if (solution.outcome != Water::Solution::Outcome::Solved) throw std::runtime_error("a shipped level is unsolvable");
    paths.emplace_back();
    for (const Water::Pour& pour : solution.pours) {
      paths.back().push_back(board);
      Water::PourRules::Pour(board[static_cast<std::size_t>(pour.from)], board[static_cast<std::size_t>(pour.to)]);
    }
  }
  return paths;
}

const std::vector<std::vector<Board>>& Paths() {
  static const std::vector<std::vector<Board>> paths = ShippedPaths();
  return paths;
}

void Report(benchmark::State& state, std::vector<double> millis, int gaveUp) {
  std::sort(millis.begin(), millis.end());
  const auto over = [&](double limit) {
    return static_cast<double>(millis.end() - std::upper_bound(millis.begin(), millis.end(), limit));
  };
  state.counters["boards"] = static_cast<double>(millis.size());
  state.counters["median_ms"] = millis[millis.size() / 2];
  state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
  state.counters["worst_ms"] = millis.back();
  state.counters["over_16ms"] = over(16);
  state.counters["over_100ms"] = over(100);
  state.counters["gave_up"] = gaveUp;
}

double Since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

void BM_HintCold(benchmark::State& state) {
  std::vector<double> millis;
  int gaveUp = 0;
  Water::SearchLimits limits;
  limits.maxExpanded = Water::BoardSearch::kBudget;
  for (auto _ : state) {
    for (const auto& path : Paths()) {
      for (const Board& board : path) {
        const auto start = Clock::now();
        const Water::Solution solution = Water::Solver::Solve(board, limits);
        millis.push_back(Since(start));
        gaveUp += solution.outcome != Water::Solution::Outcome::Solved;
        benchmark::DoNotOptimize(solution);
      }
    }
  }
  Report(state, std::move(millis), gaveUp);
}

void BM_HintWorker(benchmark::State& state) {
  std::vector<double> millis;
  int gaveUp = 0;
  for (auto _ : state) {
    for (const auto& path : Paths()) {
      Water::SolverWorker worker(Water::BoardSearch::kBudget);
      for (const Board& board : path) {
        const auto start = Clock::now();
        worker.Ask(board, true);
        std::vector<Water::SolverWorker::Answer> answers;
        while ((answers = worker.Take()).empty()) std::this_thread::yield();
        millis.push_back(Since(start));
        gaveUp += answers.back().solution.outcome != Water::Solution::Outcome::Solved;
      }
    }
  }
  Report(state, std::move(millis), gaveUp);
}

}  // namespace

BENCHMARK(BM_HintCold)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HintWorker)->Unit(benchmark::kMillisecond)->Iterations(1);

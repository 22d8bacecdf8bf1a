// Proving shortest solutions: the shipped level file, and random 12-colour levels with 14 bottles
// and 14-colour levels with 16 bottles. Each reports the median, worst and total time per level.
#include "engine/core/Random.h"
#include "game/solver/Solver.h"
#include "game/water/LevelFile.h"
#include "tools/levels/Generator.h"
#include "tools/levels/LevelSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace {

// Each random benchmark times this many levels per pass, so its three passes give 60 timings.
constexpr int kRandomLevels = 20;

std::vector<Water::Level> ShippedLevels() {
  std::vector<Water::Level> levels;
  std::string error;
  const std::string path = std::string(DECANT_SOURCE_DIR) + "/assets/resources/Data/Level.txt";
  // A failed read throws with the reader's message, so no benchmark goes on to time a partial or
  // empty list.
  if (!levels::LevelSource::Read(path, Water::LevelFile::kDefaultKey, levels, error)) {
    throw std::runtime_error(error);
  }
  return levels;
}

std::vector<Water::Level> RandomLevels(int colors, int bottles) {
  // The fixed seed repeats the same levels on every run, which keeps timings comparable. One
  // generator serves the whole list, so each level draws on from where the last one stopped.
  engine::Random random(20261223);
  std::vector<Water::Level> levels;
  // The second argument is the bottles beyond one per colour: 14 - 12 and 16 - 14 both give 2.
  for (int i = 0; i < kRandomLevels; ++i) levels.push_back(levels::Generator::RandomLevel(colors, bottles - colors, random));
  return levels;
}

// Needs at least one level, since the median and worst are read from `millis` unchecked. The list
// is built before the call, so reading or generating it is never timed.
void SolveAll(benchmark::State& state, const std::vector<Water::Level>& levels) {
  std::vector<double> millis;
  std::size_t unsolvable = 0;
  for (auto _ : state) {
    for (const auto& level : levels) {
      const auto start = std::chrono::steady_clock::now();
      // No search limits are passed here, unlike the hint benchmark, which caps the search with
      // the game's budget.
      auto solution = Water::Solver::Solve(level);
      const auto end = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(solution);
      if (solution.outcome != Water::Solution::Outcome::Solved) ++unsolvable;
      millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
  }
  // The median and worst below are read by position, so the timings of all passes must be sorted
  // together first.
  std::sort(millis.begin(), millis.end());
  double total = 0;
  for (double m : millis) total += m;
  state.counters["levels"] = static_cast<double>(levels.size());
  // Counted over all passes, then divided back to one: 2 levels failing in each of 3 passes count
  // 6 and report 2.
  state.counters["unsolvable"] = static_cast<double>(unsolvable) / static_cast<double>(state.iterations());
  // With an even count this is the upper of the two middle values: index 30 of 60.
  state.counters["median_ms"] = millis[millis.size() / 2];
  state.counters["worst_ms"] = millis.back();
  state.counters["total_ms"] = total / static_cast<double>(state.iterations());
}

void BM_SolveShippedFile(benchmark::State& state) { SolveAll(state, ShippedLevels()); }
void BM_SolveRandom12Colours14Bottles(benchmark::State& state) { SolveAll(state, RandomLevels(12, 14)); }
void BM_SolveRandom14Colours16Bottles(benchmark::State& state) { SolveAll(state, RandomLevels(14, 16)); }

}  // namespace

BENCHMARK(BM_SolveShippedFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SolveRandom12Colours14Bottles)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SolveRandom14Colours16Bottles)->Unit(benchmark::kMillisecond)->Iterations(3);

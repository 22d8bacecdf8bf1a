// An evening of play: the program headless through 2,000 levels, each won by one pour with every
// popup claimed (the win's, and the step reward's when the meter fills), and its resident memory
// (VmRSS) at levels 50, 1,000 and 2,000. What a player holds late in the evening should be what
// they held early on: `spread_mb` is the largest difference of the three (the goal is under 5).
#include "DecantProgram.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void BM_TwoThousandLevelsResidentMemory(benchmark::State& state) {
  constexpr int kLevels = 2000;
  const int marks[] = {50, 1000, 2000};
  for (auto _ : state) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "decant-bench-soak-levels.json";
    std::ofstream(file) << bench::OnePourLevels(12);  // played over and over
    std::string script = "frames 320\n";
    for (int level = 1; level <= kLevels; ++level) {
      script += "tap-bottle 0\nwait 0.1\ntap-bottle 1\nwait 2.6\nclaim\nclaim\nwait 0.5\n";
      if (std::find(std::begin(marks), std::end(marks), level) != std::end(marks)) script += "dump\n";
    }
    bench::DecantProgram game(script, {"--levels", file.string()}, true);
    double low = 1e9, high = 0;
    for (const int mark : marks) {
      const std::string line = game.ReadLine();
      // The dump of level N's win names the next level.
      if (line.find("\"level\":" + std::to_string(mark + 1) + ",") == std::string::npos) {
        state.SkipWithError(("the program did not win level " + std::to_string(mark)).c_str());
        return;
      }
      const double mb = game.ResidentMb();
      state.counters["rss_mb_" + std::to_string(mark)] = mb;
      low = std::min(low, mb);
      high = std::max(high, mb);
    }
    state.counters["spread_mb"] = high - low;
    state.counters["peak_rss_mb"] = game.PeakResidentMb();
    std::filesystem::remove(file);
  }
}
BENCHMARK(BM_TwoThousandLevelsResidentMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

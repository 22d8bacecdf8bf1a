// The windowed program as a player runs it, on the display in DISPLAY (for example `Xvfb :99`):
// the time from starting the process to its first drawn frame (the loading view) and to the first
// drawn frame of the board with its HUD, the share of one core it takes on an idle board and
// during four pours (measured over 10 s from /proc/PID/stat), and its peak resident memory (VmHWM)
// through five levels and through ten levels won. Each runs `decant` with a script on its
// standard input and a data folder of its own; without a display they are skipped.
#include "DecantProgram.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Eight bottles, four pours that can run one after another or all at once: 0>4, 1>5, 2>6, 3>7.
constexpr const char* kFourPourLevel =
    R"([{"lv":1,"bottles":[{"colorIndexs":[0,0,0,1]},{"colorIndexs":[1,1,1,0]},{"colorIndexs":[2,2,2,3]},)"
    R"({"colorIndexs":[3,3,3,2]},{"colorIndexs":[]},{"colorIndexs":[]},{"colorIndexs":[]},{"colorIndexs":[]}]}])";

bool NeedsDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("needs a display: run under Xvfb (Xvfb :99 & DISPLAY=:99 bench_window)");
  return false;
}

// From fork to the first dump line, which the script prints once the first frame (the loading
// view's) is drawn.
void BM_StartToFirstWindowFrame(benchmark::State& state) {
  if (!NeedsDisplay(state)) return;
  for (auto _ : state) {
    const auto start = Clock::now();
    bench::DecantProgram game("frames 1\ndump\nquit\n");
    if (game.ReadLine().empty()) {
      state.SkipWithError("the program printed nothing");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_StartToFirstWindowFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// From fork to the first dump line whose views include `view`, the script dumping every frame.
double SecondsToView(const std::string& view, int frames) {
  std::string script;
  for (int i = 0; i < frames; ++i) script += "frames 1\ndump\n";
  const auto start = Clock::now();
  bench::DecantProgram game(script);
  const std::string shown = "\"" + view + "\"";
  for (std::string line = game.ReadLine(); !line.empty(); line = game.ReadLine()) {
    const auto views = line.find("\"views\":[");
    if (views != std::string::npos && line.find(shown, views) < line.find(']', views))
      return std::chrono::duration<double>(Clock::now() - start).count();
  }
  return -1;
}

// Each iteration's time is SecondsToView; `over_ms` is what it takes beyond `fixedSeconds` (when
// there are any).
void TimeToView(benchmark::State& state, const std::string& view, int frames, double fixedSeconds) {
  if (!NeedsDisplay(state)) return;
  for (auto _ : state) {
    const double seconds = SecondsToView(view, frames);
    if (seconds < 0) {
      state.SkipWithError(("the view " + view + " never showed").c_str());
      return;
    }
    state.SetIterationTime(seconds);
    if (fixedSeconds > 0) state.counters["over_ms"] = (seconds - fixedSeconds) * 1000;
  }
}

// The loading view shows from the second frame (the "Load" scene's entry component opens it).
void BM_StartToFirstLoadingViewFrame(benchmark::State& state) { TimeToView(state, "UILoad", 10, 0); }
BENCHMARK(BM_StartToFirstLoadingViewFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The share of one core over `seconds` of real time once the script's first dump line is out.
void CpuShare(benchmark::State& state, const std::string& script, double seconds, bool fourPourLevel) {
  if (!NeedsDisplay(state)) return;
  for (auto _ : state) {
    const fs::path levels = fs::temp_directory_path() / "decant-bench-four-pours.json";
    std::ofstream(levels) << kFourPourLevel;
    bench::DecantProgram game(script, fourPourLevel ? std::vector<std::string>{"--levels", levels.string()} : std::vector<std::string>{});
    if (game.ReadLine().empty()) {
      state.SkipWithError("the program printed nothing");
      return;
    }
    const double cpu = game.CpuSeconds();
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["cpu_percent"] = 100 * (game.CpuSeconds() - cpu) / wall;
    state.counters["peak_rss_mb"] = game.PeakResidentMb();
    fs::remove(levels);
  }
}

// The board takes taps once the loading view has filled its bar (4 s), waited half a second and
// faded over (half a second).
constexpr const char* kToBoard = "wait 5.5\n";

void BM_IdleBoardCpu(benchmark::State& state) { CpuShare(state, std::string(kToBoard) + "dump\nwait 30\n", 10, false); }
BENCHMARK(BM_IdleBoardCpu)->Unit(benchmark::kSecond)->Iterations(1);

// One pour after another, 2.5 s apart: four fill the 10 s.
void BM_FourPoursCpu(benchmark::State& state) {
  std::string script = std::string(kToBoard) + "dump\n";
  for (int i = 0; i < 4; ++i)
    script += "tap-bottle " + std::to_string(i) + "\nwait 0.1\ntap-bottle " + std::to_string(i + 4) + "\nwait 2.4\n";
  CpuShare(state, script + "wait 5\n", 10, true);
}
BENCHMARK(BM_FourPoursCpu)->Unit(benchmark::kSecond)->Iterations(1);

// Levels 1 to 5 (the developer key D moves on, once F12 has opened and closed the developer
// panel), each with its own background and bottle look.
void BM_FiveLevelsPeakMemory(benchmark::State& state) {
  if (!NeedsDisplay(state)) return;
  for (auto _ : state) {
    std::string script = std::string(kToBoard) + "key F12\nframes 1\nkey F12\nframes 1\n";
    for (int level = 2; level <= 5; ++level) script += "key D\nwait 1.5\n";
    bench::DecantProgram game(script + "dump\nwait 1\n");
    if (game.ReadLine().find("\"level\":5") == std::string::npos) {
      state.SkipWithError("the program did not reach level 5");
      return;
    }
    state.counters["peak_rss_mb"] = game.PeakResidentMb();
  }
}
BENCHMARK(BM_FiveLevelsPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

// To the first frame with the HUD: `over_ms` is what that takes beyond the loading view's fixed
// 4.75 s (the 4 s bar, the half-second wait and the first half of the fade).
void BM_StartToFirstBoardWithHudFrame(benchmark::State& state) { TimeToView(state, "UIGame", 600, 4.75); }
BENCHMARK(BM_StartToFirstBoardWithHudFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten one-pour levels won and claimed one after another (each level its own background and bottle
// look, the HUD over every board, the win popup and its flying coins), the peak resident memory at
// the end.
void BM_TenLevelsWonPeakMemory(benchmark::State& state) {
  if (!NeedsDisplay(state)) return;
  for (auto _ : state) {
    const fs::path file = fs::temp_directory_path() / "decant-bench-ten-levels.json";
    std::ofstream(file) << bench::OnePourLevels(10);
    // The desktop host plays the claims' stand-in ads in no time: the run measures the levels.
    std::string script = std::string("host-set ad.seconds 0\n") + kToBoard;
    // Each win waits behind the win popup until its claim button is tapped. Each pour also
    // reports one finished bottle to the step meter (30 points), which fills on levels 4, 7 and
    // 10: its popup opens over the win's and is claimed first.
    for (int lv = 1; lv <= 10; ++lv) {
      script += "tap-bottle 0\nwait 0.1\ntap-bottle 1\nwait 3.5\n";
      if (lv % 3 == 1 && lv > 1) script += "tap-node UIStep/Root/AdBt\nwait 1.5\n";
      script += "tap-node UIWin/Root/AdBt\nwait 1.5\n";
    }
    bench::DecantProgram game(script + "dump\nwait 1\n", {"--levels", file.string()});
    const std::string last = game.ReadLine();
    fs::remove(file);
    if (last.find("\"level\":11") == std::string::npos) {
      state.SkipWithError("the program did not win ten levels");
      return;
    }
    state.counters["peak_rss_mb"] = game.PeakResidentMb();
  }
}
BENCHMARK(BM_TenLevelsWonPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

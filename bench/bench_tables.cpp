// Start-up's table loading: every config table the game reads, unscrambled, parsed and indexed
// on a fresh App, as the loading scene's first frame does it; and that whole first frame.
#include "engine/boot/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/mgr/AppFaceMgr.h"
#include "game/mgr/GameSetup.h"
#include "game/tbl/GameTables.h"
#include "packages/exchange/TBL_CardRes.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// Log lines cost what formatting them costs (range(0) 0), or are written out as they would be to
// a terminal's stream (range(0) 1, to /dev/null).
struct Logging {
  explicit Logging(bool write) : sink_(write ? std::fopen("/dev/null", "w") : nullptr) {
    engine::Log::SetSink([this](engine::LogLevel, const std::string& line) {
      if (sink_) std::fprintf(sink_, "%s\n", line.c_str());
    });
  }
  ~Logging() {
    engine::Log::SetSink(nullptr);
    if (sink_) std::fclose(sink_);
  }
  std::FILE* sink_;
};

void BM_LoadAllTables(benchmark::State& state) {
  Logging logging(state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<engine::Engine>();
    state.ResumeTiming();
    AppFaceMgr::Instance().Init();
    Game::LoadAllTables();
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadAllTables)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The card pictures alone: the largest table by far.
void BM_LoadCardPictures(benchmark::State& state) {
  Logging logging(false);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<engine::Engine>();
    AppFaceMgr::Instance().Init();
    state.ResumeTiming();
    benchmark::DoNotOptimize(Exchange::Table::TBL_CardRes::Instance().GetDic().Count());
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadCardPictures)->Unit(benchmark::kMillisecond);

// The loading scene's first two frames: the scene opens at the end of the first, and its
// components start in the second, which runs the one-time start-up and so loads every table.
void BM_FirstFramesOfLoad(benchmark::State& state) {
  Logging logging(false);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<engine::Engine>();
    Game::Setup(*engine);
    engine->Scenes().LoadScene("Load");
    state.ResumeTiming();
    engine->Frames(2);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstFramesOfLoad)->Unit(benchmark::kMillisecond);

}  // namespace

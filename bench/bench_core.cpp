// The frame's routine step and the save store's durable write and read.
#include "BenchFolder.h"
#include "TimeEach.h"

#include "engine/core/App.h"
#include "engine/core/RoutineHost.h"
#include "engine/storage/SaveStore.h"
#include "game/core/GamePrefs.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

engine::Routine Forever() {
  for (;;) co_await engine::NextFrame{};
}

// One frame with 10,000 live routines, each resumed once.
void BM_StepTenThousandRoutines(benchmark::State& state) {
  engine::App app;
  engine::RoutineHost host;
  for (int i = 0; i < 10000; ++i) host.StartRoutine(Forever());
  for (auto _ : state) app.Loop().Step(1.0 / 60.0);
  state.counters["routines"] = static_cast<double>(host.RoutineCount());
}
BENCHMARK(BM_StepTenThousandRoutines)->Unit(benchmark::kMicrosecond);

// One committed write; the median and 99th percentile of single writes are reported as counters.
void StoreWrite(benchmark::State& state, engine::SaveStore::SyncMode sync) {
  BenchFolder folder("bench-data");
  std::string error;
  auto store = engine::SaveStore::OpenFile(folder.File(), error, sync);
  if (!store) return state.SkipWithError(error.c_str());
  for (int i = 0; i < 100; ++i) store->SetInt("Water" + std::to_string(i), i);
  std::int32_t value = 0;
  TimeEach(state, [&] { store->SetInt("WaterCurLevel", ++value); });
}
void BM_StoreWriteNormal(benchmark::State& state) { StoreWrite(state, engine::SaveStore::SyncMode::Normal); }
void BM_StoreWriteFull(benchmark::State& state) { StoreWrite(state, engine::SaveStore::SyncMode::Full); }
BENCHMARK(BM_StoreWriteNormal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreWriteFull)->Unit(benchmark::kMicrosecond);

void BM_StoreRead(benchmark::State& state) {
  BenchFolder folder("bench-data");
  std::string error;
  auto store = engine::SaveStore::OpenFile(folder.File(), error);
  if (!store) return state.SkipWithError(error.c_str());
  for (int i = 0; i < 100; ++i) store->SetInt("Water" + std::to_string(i), i);
  store->SetInt("WaterCurLevel", 7);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("WaterCurLevel", 1));
}
BENCHMARK(BM_StoreRead);

// A property read through GamePrefs: prefixing the name, then the store's read.
void BM_GamePrefsRead(benchmark::State& state) {
  BenchFolder folder("bench-data");
  engine::App app;
  std::string error;
  if (!engine::SaveStore::InstallFile(app, folder.Path(), error)) return state.SkipWithError(error.c_str());
  GamePrefs::Instance().SetCurLevel(7);
  for (auto _ : state) benchmark::DoNotOptimize(GamePrefs::Instance().CurLevel());
}
BENCHMARK(BM_GamePrefsRead);

}  // namespace

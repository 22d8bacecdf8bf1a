// The encrypted preferences: one write (digest, AES, Base64 and the save store's committed write)
// and one read served by the cache. Goals: a write under 20 us, a cached read under 0.2 us.
#include "BenchFolder.h"
#include "TimeEach.h"

#include "engine/core/App.h"
#include "engine/storage/SaveStore.h"
#include "packages/common/model/BaseGamePrefsSecret.h"
#include "packages/common/util/CommonSettings.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class BenchVault : public Common::BaseGamePrefsSecret<BenchVault> {
 public:
  using BaseGamePrefsSecret::GetInt;
  using BaseGamePrefsSecret::SetInt;

 protected:
  void Init(const std::string&) override { BaseGamePrefsSecret::Init("Vault"); }
};

// `file`: the save store on a file on disk (committed, as in play); else in memory, the cost of
// the encryption with the store's in-memory bookkeeping. Single writes' median and 99th
// percentile are counters.
void SecretWrite(benchmark::State& state, bool file) {
  BenchFolder folder("bench-secret");
  engine::App app;
  Common::RegisterCommonSettings(app.GetSettings());
  std::string error;
  if (!file) {
    engine::SaveStore::InstallInMemory(app);
  } else if (!engine::SaveStore::InstallFile(app, folder.Path(), error)) {
    return state.SkipWithError(error.c_str());
  }
  BenchVault& vault = BenchVault::Instance();
  for (int i = 0; i < 100; ++i) vault.SetInt("Coins" + std::to_string(i), i);
  std::int32_t value = 0;
  TimeEach(state, [&] { vault.SetInt("Coins", ++value); });
}
void BM_SecretWriteFile(benchmark::State& state) { SecretWrite(state, true); }
void BM_SecretWriteMemory(benchmark::State& state) { SecretWrite(state, false); }
BENCHMARK(BM_SecretWriteFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SecretWriteMemory)->Unit(benchmark::kMicrosecond);

void BM_SecretCachedRead(benchmark::State& state) {
  engine::App app;
  Common::RegisterCommonSettings(app.GetSettings());
  engine::SaveStore::InstallInMemory(app);
  BenchVault& vault = BenchVault::Instance();
  for (int i = 0; i < 100; ++i) vault.SetInt("Coins" + std::to_string(i), i);
  vault.SetInt("Coins", 250);
  for (auto _ : state) benchmark::DoNotOptimize(vault.GetInt("Coins", 0));
}
BENCHMARK(BM_SecretCachedRead);

}  // namespace

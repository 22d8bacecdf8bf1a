// Generating the shipped level list from the shipped difficulty curve, on one core. Reports the
// seconds per list and whether the result is the shipped list (it must be, for the same seed).
#include "game/water/LevelFile.h"
#include "tools/levels/Generator.h"
#include "tools/levels/LevelSource.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

levels::DifficultyCurve ShippedCurve() {
  levels::DifficultyCurve curve;
  std::string error;
  if (!levels::DifficultyCurve::Read(DECANT_SOURCE_DIR "/assets/levels/curve.json", curve, error)) {
    throw std::runtime_error(error);
  }
  return curve;
}

void BM_GenerateShippedCurve(benchmark::State& state) {
  const levels::DifficultyCurve curve = ShippedCurve();
  std::vector<Water::Level> shipped;
  std::string error;
  if (!levels::LevelSource::Read(DECANT_SOURCE_DIR "/assets/resources/Data/Level.txt", Water::LevelFile::kDefaultKey,
                                 shipped, error)) {
    throw std::runtime_error(error);
  }
  bool same = true;
  for (auto _ : state) {
    auto made = levels::Generator::Generate(curve, {});
    same = same && made == shipped;
    benchmark::DoNotOptimize(made);
  }
  state.counters["levels"] = curve.LevelCount();
  state.counters["is_shipped_list"] = same ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_GenerateShippedCurve)->Unit(benchmark::kSecond)->Iterations(1);

// A frame of the prize exchange with ten rows counting down, offscreen at 540 x 960 with the
// software renderer. Every frame here is a tick of all ten countdowns (game time runs 60 times
// faster and the clock moves a second a frame), so each sets a new sentence and the frame lays
// out and draws ten new labels: the busiest frame the screen has, once a second in play. The
// counters split it: logic_us (input, components, the rows' routines, tweens) and draw_us (the
// frame recorded, labels laid out and rasterised, drawn), medians of single frames. Argument 1:
// that tick; 0: the frames between two ticks, where nothing changes and nothing is drawn.
#include "engine/boot/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/text/TextSystem.h"
#include "game/core/GamePrefs.h"
#include "game/mgr/AppFaceMgr.h"
#include "game/mgr/GameSetup.h"
#include "packages/common/util/TextScrambler.h"
#include "packages/common/util/Utils.h"
#include "packages/exchange/ExchangeClock.h"
#include "packages/exchange/ExchangeGamePrefs.h"
#include "packages/exchange/UIExchange.h"
#include "packages/resframe/UIMgr.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 10;

// The shipped content with a prize table of ten rows; the rest links to the source tree.
fs::path ContentFolder() {
  const fs::path source = fs::path(DECANT_SOURCE_DIR) / "assets";
  const fs::path assets = fs::temp_directory_path() / ("decant-bench-exchange-" + std::to_string(getpid()));
  fs::create_directories(assets / "resources" / "Table");
  for (const char* folder : {"templates", "scenes"}) fs::create_directory_symlink(source / folder, assets / folder);
  for (const auto& entry : fs::directory_iterator(source / "resources"))
    if (entry.path().filename() != "Table") fs::create_directory_symlink(entry.path(), assets / "resources" / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(source / "resources" / "Table"))
    if (entry.path().filename() != "TBL_ExchangeCard.txt")
      fs::create_symlink(entry.path(), assets / "resources" / "Table" / entry.path().filename());
  return assets;
}

void WritePrizes(const fs::path& assets) {
  std::string prizes = "[";
  for (int id = 1; id <= kRows; ++id)
    prizes += fmt::format(R"({}{{"id": {}, "moneyType": 2, "price": {}, "need": 1000, "taskNeed": 50, "taskTimeLimit": 259200}})",
                          id > 1 ? "," : "", id, 1000 * id);
  prizes += "]";
  std::ofstream(assets / "resources/Table/TBL_ExchangeCard.txt", std::ios::binary)
      << Common::TextScrambler::ScrambleUtf8(prizes, Common::Utils::TableKey());
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

void BM_ExchangeTenCountdownsFrame540x960(benchmark::State& state) {
  const bool ticking = state.range(0) == 1;
  const fs::path assets = ContentFolder();
  {
    std::string error;
    engine::EngineOptions options;
    options.assets = assets;
    options.backend = engine::render::SdlBackend::OpenOffscreen(540, 960, error);
    if (!options.backend) {
      state.SkipWithError("no offscreen target");
      fs::remove_all(assets);
      return;
    }
    engine::Engine engine(std::move(options));
    Game::Setup(engine);
    WritePrizes(assets);
    AppFaceMgr::Instance().Init();
    GamePrefs::Instance().SetCurLevel(10);
    double wall = 1'750'000'000;
    engine::Time& time = engine.GetApp().GetTime();
    time.SetWallClock([&wall] { return wall; });
    auto& prefs = Exchange::ExchangeGamePrefs::Instance();
    for (int id = 1; id <= kRows; ++id) {
      const std::string key = std::to_string(id);
      prefs.ExchangeStateType(key, true, 2);
      prefs.ExchangeTaskTarget(key, true, 60);
      prefs.ExchangeTaskTime(key, true, Exchange::ExchangeClock::Now() + 200000 + id * 977);
    }
    MarlResFrame::UI::UIMgr::OpenUI<Exchange::UIExchange>();
    engine.Frames(30);
    time.SetTimeScale(60);

    Clock::time_point start, logicEnd, drawEnd;
    engine.GetApp().Loop().AddHook(engine::FramePhase::Tweens, [&] { logicEnd = Clock::now(); });
    engine.GetApp().Loop().AddHook(engine::FramePhase::Draw, [&] { drawEnd = Clock::now(); });
    auto& text = engine::text::TextSystem::Get();
    const std::size_t laidOut = text.LabelsLaidOut();
    const int presented = engine.Render().PresentedFrames();
    std::vector<double> logic, draw;
    for (auto _ : state) {
      if (ticking) wall += 1;
      start = Clock::now();
      engine.Frame();
      logic.push_back(std::chrono::duration<double, std::micro>(logicEnd - start).count());
      draw.push_back(std::chrono::duration<double, std::micro>(drawEnd - logicEnd).count());
    }
    state.counters["logic_us"] = Median(logic);
    state.counters["draw_us"] = Median(draw);
    state.counters["layouts"] = benchmark::Counter(static_cast<double>(text.LabelsLaidOut() - laidOut), benchmark::Counter::kAvgIterations);
    state.counters["presented"] =
        benchmark::Counter(engine.Render().PresentedFrames() - presented, benchmark::Counter::kAvgIterations);
  }
  fs::remove_all(assets);
}
BENCHMARK(BM_ExchangeTenCountdownsFrame540x960)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

// The board's frame with four pours in flight on 14 bottles and the HUD over it, as logic alone and
// drawn offscreen at 540 x 960, and the time from a fresh engine to the first drawn frame of the
// board.
#include "engine/boot/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneManager.h"
#include "game/mgr/GameSetup.h"
#include "game/water/BottleItem.h"
#include "game/water/GameControl.h"
#include "game/water/LevelMgr.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

engine::EngineOptions Options() {
  engine::EngineOptions options;
  options.assets = std::filesystem::path(DECANT_SOURCE_DIR) / "assets";
  return options;
}

std::unique_ptr<engine::render::RenderBackend> Offscreen() {
  std::string error;
  return engine::render::SdlBackend::OpenOffscreen(540, 960, error);
}

// Four pairs pour two units back and forth; six more bottles stand mixed so the level never ends.
Water::Level BusyLevel() {
  Water::Level level;
  for (int pair = 0; pair < 4; ++pair) {
    level.bottles.push_back({{pair, pair}});
    level.bottles.push_back({{}});
  }
  for (int i = 0; i < 6; ++i) level.bottles.push_back({{8 + i % 4, (9 + i) % 12, 8 + (i + 2) % 4}});
  return level;
}

void KeepFourPoursGoing(Water::GameControl& board) {
  for (int pair = 0; pair < 4; ++pair) {
    Water::BottleItem* a = board.bottleItems[static_cast<std::size_t>(pair * 2)];
    Water::BottleItem* b = board.bottleItems[static_cast<std::size_t>(pair * 2 + 1)];
    if (a->IsOut() || a->IsBeIn() || b->IsOut() || b->IsBeIn()) continue;
    bool forth = a->GetAllColorCount() > 0;
    board.TapBottle(forth ? a : b);
    board.TapBottle(forth ? b : a);
  }
}

void BoardFrame(benchmark::State& state, bool drawn) {
  engine::Log::SetEnabled(false);
  engine::Engine engine(Options());
  if (drawn) engine.Render().SetBackend(Offscreen());
  Game::Setup(engine);
  Water::LevelMgr::Instance().allLevelDatas = {BusyLevel()};
  engine.Scenes().LoadScene("Game");
  engine.Frames(2);
  Water::GameControl& board = *Water::GameControl::Instance();
  // Every bottle counts as reported to the step meter, so its reward popup never covers the board:
  // the frame measured is the board and the HUD.
  board.stepCount = static_cast<int>(board.bottleItems.size());
  // Logic alone: without a camera the frame builds no geometry at all.
  if (!drawn) engine.Graph().FindRoot("Main Camera")->SetActive(false);
  int inFlight = 0, frames = 0;
  for (auto _ : state) {
    KeepFourPoursGoing(board);
    engine.Frame();
    for (const Water::BottleItem* b : board.bottleItems) inFlight += b->IsOut() ? 1 : 0;
    ++frames;
  }
  state.counters["bottles"] = static_cast<double>(board.bottleItems.size());
  state.counters["poursInFlight"] = frames ? static_cast<double>(inFlight) / frames : 0;
}

void BM_BoardFrameLogic(benchmark::State& state) { BoardFrame(state, false); }
BENCHMARK(BM_BoardFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_BoardFrameDrawn(benchmark::State& state) { BoardFrame(state, true); }
BENCHMARK(BM_BoardFrameDrawn)->Unit(benchmark::kMillisecond);

// A fresh engine (services, component types, save store), the packaged levels read and parsed,
// the game scene built, until its first frame has been drawn offscreen.
void BM_StartToFirstBoardFrame(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  for (auto _ : state) {
    engine::Engine engine(Options());
    engine.Render().SetBackend(Offscreen());
    Game::Setup(engine);
    engine.Scenes().LoadScene("Game");
    while (!Water::GameControl::Instance() || Water::GameControl::Instance()->bottleItems.empty()) engine.Frame();
    engine.Frame();
  }
}
BENCHMARK(BM_StartToFirstBoardFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

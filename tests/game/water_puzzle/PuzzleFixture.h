#pragma once
// A headless game scene: the engine with a null drawing backend of 540 x 960, the board's data
// from the assets folder, and helpers to tap bottles and let pours run. An exception that escapes a
// component, tween or routine fails the test.
#include "engine/boot/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GamePrefs.h"
#include "game/mgr/GameSetup.h"
#include "game/water/BottleItem.h"
#include "game/water/GameControl.h"
#include "game/water/LevelMgr.h"
#include "tests/support/FailOnEscapes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace puzzle_test {

inline engine::EngineOptions Options() {
  engine::EngineOptions options;
  options.assets = std::filesystem::path(DECANT_SOURCE_DIR) / "assets";
  return options;
}

class PuzzleFixture : public ::testing::Test {
 protected:
  explicit PuzzleFixture(std::unique_ptr<engine::render::RenderBackend> backend = nullptr, engine::EngineOptions options = Options())
      : engine_(std::move(options)) {
    if (!backend) backend = std::make_unique<engine::render::NullBackend>(540, 960);
    engine_.Render().SetBackend(std::move(backend));
    Game::Setup(engine_);
  }

  // Loads the game scene on a board of the given bottles (bottom unit first).
  void StartBoard(const std::vector<std::vector<int>>& bottles) {
    Water::Level level;
    for (const auto& units : bottles) level.bottles.push_back({units});
    Water::LevelMgr::Instance().allLevelDatas = {level};
    engine_.Scenes().LoadScene("Game");
    engine_.Frames(2);
    ASSERT_NE(Board(), nullptr);
  }

  Water::GameControl* Board() { return Water::GameControl::Instance(); }
  Water::BottleItem& Bottle(int i) { return *Board()->bottleItems.at(static_cast<std::size_t>(i)); }
  std::vector<int> UnitsOf(int i) { return Bottle(i).GetColorIndexs(); }

  void Tap(int i) {
    engine_.GetInput().QueuePointerDown(Board()->ScreenPointOfBottle(i));
    engine_.GetInput().QueuePointerUp(Board()->ScreenPointOfBottle(i));
    engine_.Frame();
  }
  void Pour(int from, int to) {
    Tap(from);
    Tap(to);
  }
  // Frames until no bottle pours (at most 20 seconds' worth); answers how many it took.
  int FramesToIdle() {
    int frames = 0;
    for (; frames < 1200 && !Board()->PD_IsIdle(); ++frames) engine_.Frame();
    return frames;
  }
  // Until no bottle pours, then half a second more for the last fades.
  void Settle() {
    FramesToIdle();
    engine_.Frames(30);
  }

  engine::Engine engine_;
  testsupport::FailOnEscapes failOnEscapes_{engine_.GetApp()};
};

}  // namespace puzzle_test

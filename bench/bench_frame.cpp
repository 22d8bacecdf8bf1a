// One frame of a board-sized scene: 20 masked bottles of 10 sprites each (200 sprites), 20 tweens
// moving bottles and 20 routines running, on the null backend (logic only) and drawn offscreen at
// 540 x 960 with the software renderer; and the same scene standing still, whose frames show
// nothing new and are not drawn again.
#include "engine/boot/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace engine;
using namespace engine::render;

namespace {

SpritePtr Solid(int w, int h, Color color) {
  auto texture = Texture::Create(w, h);
  texture->Fill(color);
  return Sprite::FromTexture(texture);
}

struct Busy : Component {
  int steps = 0;
};

Routine Spin(Busy& owner) {
  for (;;) {
    ++owner.steps;
    co_await NextFrame{};
  }
}

// 5 rows of 4 bottles; each bottle: a mask, the glass and 9 bands inside the mask.
void BuildBoard(bool moving) {
  auto& cam = Node::Create("Camera").AddComponent<Camera>();
  cam.GetNode().SetLocalPosition({0, 0, -10});
  cam.orthographicSize = 5;
  const SpritePtr glass = Solid(64, 192, {1, 1, 1, 0.6f});
  const SpritePtr band = Solid(60, 40, {0.2f, 0.5f, 1, 1});
  Node& board = Node::Create("Board");
  for (int i = 0; i < 20; ++i) {
    Node& bottle = Node::Create("Bottle" + std::to_string(i), &board);
    bottle.SetLocalPosition({-2.1f + 1.4f * static_cast<float>(i % 4), -3.6f + 1.9f * static_cast<float>(i / 4), 0});
    auto& mask = bottle.AddComponent<SpriteMask>();
    mask.backSortingOrder = i * 10 + 10;
    mask.frontSortingOrder = i * 10 + 11;
    mask.pieces = {{{-0.3f, -0.9f}, {0.3f, -0.9f}, {0.3f, 0.6f}, {-0.3f, 0.6f}}, {{-0.3f, 0.6f}, {0.3f, 0.6f}, {0, 0.9f}}};
    auto& g = Node::Create("Glass", &bottle).AddComponent<SpriteRenderer>();
    g.sprite = glass;
    g.sortingOrder = i * 10 + 11;
    for (int b = 0; b < 9; ++b) {
      auto& sr = Node::Create("Band", &bottle).AddComponent<SpriteRenderer>();
      sr.sprite = band;
      sr.sortingOrder = i * 10 + 11;
      sr.maskInteraction = MaskInteraction::VisibleInsideMask;
      sr.GetNode().SetLocalPosition({0, -0.8f + 0.2f * static_cast<float>(b), 0});
    }
    // Long enough to run for the whole measurement, and moving the bottles a little every frame.
    if (moving) tween::Move(bottle, bottle.LocalPosition() + Vec3{0, 1e3f, 0}, 1e5f);
    auto& busy = bottle.AddComponent<Busy>();
    busy.StartRoutine(Spin(busy));
  }
}

void RunFrames(benchmark::State& state, Engine& engine, bool moving = true) {
  BuildBoard(moving);
  engine.Frames(3);
  const int presented = engine.Render().PresentedFrames();
  for (auto _ : state) engine.Frame();
  state.counters["presented"] =
      benchmark::Counter(engine.Render().PresentedFrames() - presented, benchmark::Counter::kAvgIterations);
}

void BM_FrameNullBackend(benchmark::State& state) {
  Engine engine;
  RunFrames(state, engine);
}
BENCHMARK(BM_FrameNullBackend)->Unit(benchmark::kMicrosecond);

void FramesOffscreen(benchmark::State& state, bool moving) {
  std::string error;
  EngineOptions options;
  options.backend = SdlBackend::OpenOffscreen(540, 960, error);
  if (!options.backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  Engine engine(std::move(options));
  RunFrames(state, engine, moving);
}

void BM_FrameOffscreen540x960(benchmark::State& state) { FramesOffscreen(state, true); }
BENCHMARK(BM_FrameOffscreen540x960)->Unit(benchmark::kMicrosecond);

void BM_StillFrameOffscreen540x960(benchmark::State& state) { FramesOffscreen(state, false); }
BENCHMARK(BM_StillFrameOffscreen540x960)->Unit(benchmark::kMicrosecond);

}  // namespace

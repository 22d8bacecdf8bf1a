// Per-frame cost of the tween phase with the twenty tweens a busy board screen runs at once.
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace engine;
using namespace engine::tween;

namespace {

// Sixteen floats and four Vec3s make the twenty tweens. Their getters and setters hold references
// into the two local arrays, so the arrays have to stay in place while the runner steps.
void BM_TweenFrame20(benchmark::State& state) {
  App app;
  std::array<float, 16> values{};
  std::array<Vec3, 4> positions{};
  // At 1/60 s a step, a tween of 1e9 s would need about 6e10 steps to end, so all twenty stay
  // active throughout the measurement.
  for (float& v : values) To([&v] { return v; }, [&v](float x) { v = x; }, 1, 1e9f);
  for (Vec3& p : positions) To([&p] { return p; }, [&p](Vec3 x) { p = x; }, Vec3{1, 2, 3}, 1e9f);
  TweenRunner& runner = TweenRunner::Instance();
  for (auto _ : state) {
    runner.Step(1.0 / 60.0);
    // Passing out the array's address keeps the compiler from treating the tweened values as
    // unused.
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_TweenFrame20);

// The same number of tweens, all on floats here, joined into one sequence rather than started
// singly.
void BM_TweenSequenceFrame(benchmark::State& state) {
  App app;
  std::array<float, 20> values{};
  Sequence s = NewSequence();
  for (float& v : values) s.Join(To([&v] { return v; }, [&v](float x) { v = x; }, 1, 1e9f));
  TweenRunner& runner = TweenRunner::Instance();
  for (auto _ : state) {
    runner.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_TweenSequenceFrame);

// Node moves check each frame that their node still exists.
void BM_TweenFrame20Nodes(benchmark::State& state) {
  App app;
  app.AddService(std::make_unique<SceneGraph>(app));
  Node& board = Node::Create("Board");
  // All twenty moving nodes are children of one board.
  for (int i = 0; i < 20; ++i) Move(Node::Create("Bottle", &board), Vec3{1, 2, 0}, 1e9f);
  TweenRunner& runner = TweenRunner::Instance();
  for (auto _ : state) runner.Step(1.0 / 60.0);
}
BENCHMARK(BM_TweenFrame20Nodes);

}  // namespace

// The scene graph's per-frame cost: updates of many components (most of which ask for none),
// instantiating a template, finding by path, and the 2D pick.
#include "engine/boot/Engine.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/TemplateLibrary.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

struct Ticker : Component {
  int ticks = 0;
  // The request is made in the constructor, so adding the component is enough to ask for Update;
  // Quiet makes no such request.
  Ticker() { SetWantsUpdate(true); }
  void Update() override { ++ticks; }
};
struct Quiet : Component {};

// range(0) components of which one in ten asks for updates, spread over a tree of depth 3.
void BM_UpdateFrame(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  Node& root = Node::Create("Root");
  for (int i = 0; i < count; ++i) {
    Node& n = Node::Create("N", &Node::Create("G", &root));
    if (i % 10 == 0)
      n.AddComponent<Ticker>();
    else
      n.AddComponent<Quiet>();
  }
  // One update runs outside the timed loop, so work done only on the first pass is not measured.
  engine.Graph().RunUpdate();
  for (auto _ : state) engine.Graph().RunUpdate();
  // Items are all the components, not just the ticking ones: at 1000, only 100 of them count a
  // tick.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateFrame)->Arg(1000)->Arg(10000);

void BM_InstantiateAndDestroy(benchmark::State& state) {
  Engine engine;
  auto tpl = engine.Templates().Add("Bottle", nlohmann::json::parse(R"({
    "components": [{"type": "BoxCollider2D", "size": [1, 3]}],
    "children": [{"name": "Glass"}, {"name": "Water", "children": [{"name": "U0"}, {"name": "U1"}, {"name": "U2"},
                 {"name": "U3"}]}, {"name": "Shine"}]})"));
  Node& parent = Node::Create("Board");
  // Each pass times the making of eight nodes, the Destroy call and a whole engine frame together.
  for (auto _ : state) {
    Node& bottle = tpl->Instantiate(&parent, "Bottle1");
    Node::Destroy(&bottle);
    engine.Frame();
  }
}
BENCHMARK(BM_InstantiateAndDestroy);

void BM_FindByPath(benchmark::State& state) {
  Engine engine;
  Node& root = Node::Create("Root");
  Node* n = &root;
  // Each of the five levels gets nine siblings before the child, so the node looked for is the
  // tenth created under its parent.
  for (int depth = 0; depth < 5; ++depth) {
    for (int i = 0; i < 9; ++i) Node::Create("Sibling" + std::to_string(i), n);
    n = &Node::Create("Child", n);
  }
  for (auto _ : state) benchmark::DoNotOptimize(root.Find("Child/Child/Child/Child/Child"));
}
BENCHMARK(BM_FindByPath);

void BM_Pick(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 16; ++i) {
    Node& bottle = Node::Create("Bottle");
    bottle.SetLocalPosition({static_cast<float>(i % 4) * 2, static_cast<float>(i / 4) * 4, 0});
    bottle.AddComponent<BoxCollider2D>().size = {1, 3};
    for (int c = 0; c < 6; ++c) Node::Create("Part", &bottle);
  }
  // The point is the position of bottle 10: 10 % 4 * 2 = 4 and 10 / 4 * 4 = 8. Boxes of 1 by 3 on
  // a 2 by 4 grid leave gaps, so the bottles do not overlap.
  for (auto _ : state) benchmark::DoNotOptimize(Physics2D::OverlapPoint({4, 8}));
}
BENCHMARK(BM_Pick);

}  // namespace

/*
 * Pins down when and in what order lifecycle methods run, by comparing the complete list of calls
 * that Recorder components write into one log. Tests build nodes, step frames with the fixture,
 * and clear the log where only later calls matter. Comparing whole lists catches extra calls as
 * well as missing ones.
 */
#include "SceneFixture.h"

#include <utility>

using namespace engine;
using Log = std::vector<std::string>;

namespace {

TEST_F(SceneTest, AwakeAtOnceStartBeforeFirstUpdateThenUpdateEachFrame) {
  Log log;
  Node& n = Node::Create("N");
  n.AddComponent<Recorder>(log, "a");
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
  Frame(2);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(SceneTest, OnlyComponentsThatAskGetUpdates) {
  Log log;
  Node& n = Node::Create("N");
  n.AddComponent<Recorder>(log, "quiet", false);
  Frame(3);
  EXPECT_EQ(log, (Log{"quiet.Awake", "quiet.OnEnable", "quiet.Start"}));
}

TEST_F(SceneTest, InactiveNodeDefersAwakeAndStartUntilShown) {
  Log log;
  Node& n = Node::Create("N");
  // Hidden before the component is added, because on an active node Awake and OnEnable would run
  // inside AddComponent.
  n.SetActive(false);
  n.AddComponent<Recorder>(log, "a");
  Frame();
  EXPECT_TRUE(log.empty());
  n.SetActive(true);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
  Frame();
  n.SetActive(false);
  Frame();
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable"}));
}

TEST_F(SceneTest, DisabledComponentAwakesButWaitsToStartAndUpdate) {
  Log log;
  Node& n = Node::Create("N");
  auto& r = n.AddComponent<Recorder>(log, "a");
  // Awake and OnEnable have already run by now, so disabling adds an OnDisable. Start has not run
  // yet and stays owed until the component is enabled again, when Awake is not repeated.
  r.SetEnabled(false);
  Frame(2);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  log.clear();
  r.SetEnabled(true);
  Frame();
  EXPECT_EQ(log, (Log{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrame) {
  Log log;
  Node& a = Node::Create("A");
  Node& b = Node::Create("B");
  auto& ra = a.AddComponent<Recorder>(log, "a");
  b.AddComponent<Recorder>(log, "b");
  // Taken while B exists, since the reference b must not be used after the frame that destroys it.
  const auto bId = b.Id();
  Frame();
  log.clear();
  ra.onUpdate = [&] {
    // B would update after A in this frame. It can still be found by id here, yet its Update is
    // skipped.
    Node::Destroy(&b);
    EXPECT_NE(graph.FindById(bId), nullptr);
  };
  Frame();
  EXPECT_EQ(log, (Log{"a.Update", "b.OnDisable", "b.OnDestroy"}));
  EXPECT_EQ(graph.FindById(bId), nullptr);
  EXPECT_EQ(graph.Roots(), (std::vector<Node*>{&a}));
}

TEST_F(SceneTest, DestroyingAParentTakesItsSubtreeAndSkipsTheirUpdates) {
  Log log;
  Node& parent = Node::Create("P");
  Node& child = Node::Create("C", &parent);
  child.AddComponent<Recorder>(log, "c");
  Frame();
  log.clear();
  Node::Destroy(&parent);
  Frame();
  EXPECT_EQ(log, (Log{"c.OnDisable", "c.OnDestroy"}));
  EXPECT_EQ(graph.NodeCount(), 0u);
}

TEST_F(SceneTest, ComponentsAddedDuringAWalkJoinAfterIt) {
  Log log;
  Node& n = Node::Create("N");
  auto& first = n.AddComponent<Recorder>(log, "first");
  bool added = false;
  first.onUpdate = [&] {
    // std::exchange returns the old flag while setting it, so "Late" is created in the first frame
    // only.
    if (!std::exchange(added, true)) Node::Create("Late").AddComponent<Recorder>(log, "late");
  };
  first.onStart = [&] { Node::Create("FromStart").AddComponent<Recorder>(log, "fromStart"); };
  Frame();
  // Both new components awake at once, in the middle of the walk, but neither starts nor updates
  // in this frame. In the next one both Starts come before the first Update.
  EXPECT_EQ(log, (Log{"first.Awake", "first.OnEnable", "first.Start", "fromStart.Awake", "fromStart.OnEnable",
                      "first.Update", "late.Awake", "late.OnEnable"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (Log{"fromStart.Start", "late.Start", "first.Update", "fromStart.Update", "late.Update"}));
}

TEST_F(SceneTest, AwakeInsideABuildScopeWaitsForTheWholeTree) {
  Log log;
  {
    // Awake calls are held back until the closing brace, then run parent before child, each
    // followed by its own OnEnable.
    SceneGraph::BuildScope scope(graph);
    Node& root = Node::Create("Root");
    root.AddComponent<Recorder>(log, "root");
    Node::Create("Child", &root).AddComponent<Recorder>(log, "child");
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(log, (Log{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(SceneTest, NodeDestroyedInAwakeNeverStarts) {
  Log log;
  Node& n = Node::Create("N");
  {
    SceneGraph::BuildScope scope(graph);
    auto& r = n.AddComponent<Recorder>(log, "a");
    // Runs when the scope closes, with b still waiting for its Awake. From then on b gets no calls
    // at all, and a gets OnDestroy without OnDisable because it was never enabled.
    r.onAwake = [&] { Node::Destroy(&n); };
    n.AddComponent<Recorder>(log, "b");
  }
  Frame();
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnDestroy"}));
}

// The coroutine keeps the reference, so the counter has to outlive the routine.
Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame{};
  }
}

TEST_F(SceneTest, RoutinesDieWithTheirComponent) {
  int ticks = 0;
  Node& n = Node::Create("N");
  struct Plain : Component {};
  n.AddComponent<Plain>().StartRoutine(Forever(ticks));
  Frame(2);
  // One more than the two frames: the body runs up to its first co_await on top of one step per
  // frame.
  EXPECT_EQ(ticks, 3);
  Node::Destroy(&n);
  Frame(3);
  // The node lives until the end of the first of these frames, so the routine gets one last tick,
  // from 3 to 4, and none in the other two.
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(app.Routines().Count(), 0u);
}

}  // namespace

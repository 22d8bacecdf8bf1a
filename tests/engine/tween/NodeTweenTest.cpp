/*
 * Runs tweens that move and scale scene nodes by stepping the app's loop with chosen frame times,
 * then reads the node transforms. It also covers how long such tweens live: they can be killed
 * through the node's address, and they end when their node is destroyed. Destruction takes effect
 * at the end of a frame, so those tests step further frames before they check.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;
using namespace engine::tween;

namespace {

class NodeTweenTest : public ::testing::Test {
 protected:
  App app;
  // Members are initialised in declaration order, so the graph is registered with the app before
  // the nodes below are created.
  SceneGraph& graph = app.AddService(std::make_unique<SceneGraph>(app));
  Node& parent = Node::Create("Board");
  Node& bottle = Node::Create("Bottle", &parent);
  void Frame(double dt) { app.Loop().Step(dt); }
  static void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }
};

TEST_F(NodeTweenTest, LiftOverThreeTenthsWithTheDefaultEase) {
  parent.SetLocalPosition({10, 0, 0});
  bottle.SetLocalPosition({1, 2, 0});
  // The target is in world space. With the parent at x = 10 the local target is (1, 2.5, 0), so
  // only y moves: 2 + 0.75 * 0.5 = 2.375 at half time.
  Move(bottle, Vec3{11, 2.5f, 0}, 0.3f);
  Frame(0.15);
  ExpectNear(bottle.WorldPosition(), {11, 2.375f, 0});  // quadratic ease-out: 3/4 of the way
  Frame(0.15);
  ExpectNear(bottle.LocalPosition(), {1, 2.5f, 0});
}

TEST_F(NodeTweenTest, LocalMoveIgnoresTheParent) {
  parent.SetLocalPosition({10, 0, 0});
  LocalMove(bottle, Vec3{0, 4, 0}, 1).SetEase(Ease::Linear);
  Frame(0.5);
  ExpectNear(bottle.LocalPosition(), {0, 2, 0});
}

TEST_F(NodeTweenTest, ScaleUniformlyAndAlongY) {
  Scale(bottle, 2, 1).SetEase(Ease::Linear);
  Frame(1);
  ExpectNear(bottle.LocalScale(), {2, 2, 2});
  // Flat in y, so the next tween shows that x and z keep their 1 while y grows from 0.
  bottle.SetLocalScale({1, 0, 1});
  ScaleY(bottle, 1, 0.3f);
  Frame(0.3);
  ExpectNear(bottle.LocalScale(), {1, 1, 1});
}

TEST_F(NodeTweenTest, KillByNodeWithAndWithoutCompleting) {
  Node& other = Node::Create("Other");
  Move(bottle, Vec3{0, 1, 0}, 1);
  Scale(bottle, 3, 1);
  Move(other, Vec3{0, 1, 0}, 1);
  Frame(0.5);
  // No target was set by hand: the node's address alone finds both its move and its scale, and
  // leaves the other node's tween running.
  Kill(&bottle, true);
  ExpectNear(bottle.LocalPosition(), {0, 1, 0});
  ExpectNear(bottle.LocalScale(), {3, 3, 3});
  Kill(&other);
  const Vec3 stopped = other.LocalPosition();
  Frame(0.5);
  ExpectNear(other.LocalPosition(), stopped);
  EXPECT_EQ(TweenRunner::Instance().Count(), 0u);
}

TEST_F(NodeTweenTest, DestroyingTheNodeKillsItsTweensButNotTheSequenceAroundThem) {
  bool tweenDone = false, sequenceDone = false, boundDone = false;
  float free = 0;
  Sequence s = NewSequence()
                   .Append(Move(bottle, Vec3{0, 5, 0}, 1).OnComplete([&] { tweenDone = true; }))
                   .Join(To([&] { return free; }, [&](float v) { free = v; }, 1, 1));
  s.OnComplete([&] { sequenceDone = true; });
  // This tween never touches a node, so only the binding to the parent can end it.
  To([&] { return free; }, [](float) {}, 1, 1).BindTo(parent).OnComplete([&] { boundDone = true; });
  Frame(0.5);
  Node::Destroy(&parent);  // its subtree goes at the end of this frame
  Frame(0.1);
  // Takes the total to 1.6 s, past the 1 s sequence, so its surviving step and its own completion
  // both have time to finish.
  Frame(1);
  EXPECT_FALSE(tweenDone);
  EXPECT_FALSE(boundDone);
  EXPECT_TRUE(sequenceDone);
  EXPECT_EQ(free, 1.f);
}

TEST_F(NodeTweenTest, ATweenMayDestroyItsNodeWhenItCompletes) {
  Move(bottle, Vec3{1, 1, 0}, 0.1f).OnComplete([this] { Node::Destroy(&bottle); });
  // Still has 0.9 s to go when the move's completion destroys the node, so the node's removal has
  // to end it.
  Scale(bottle, 0, 1);
  Frame(0.1);
  Frame(0.1);
  EXPECT_EQ(graph.NodeCount(), 1u);
  EXPECT_EQ(TweenRunner::Instance().Count(), 0u);
}

}  // namespace

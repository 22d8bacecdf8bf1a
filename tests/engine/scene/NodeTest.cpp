/*
 * Checks nodes as a tree: lookup by path, sibling order, transforms, activity and component
 * search. The transform tests use quarter turns and scales of 2 so that expected positions can be
 * worked out by hand. They read a world value, move something, then read again, which would expose
 * a stale result.
 */
#include "SceneFixture.h"

#include <cmath>

using namespace engine;

namespace {

// Composed rotations go through float sines and cosines, so exact comparison would fail on
// rounding alone.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SceneTest, FindsDescendantsBySlashPath) {
  Node& root = Node::Create("Root");
  Node& bt = Node::Create("Bt", &root);
  Node& fill = Node::Create("Fill", &bt);
  // A second "Fill" right under the root: "Bt/Fill" must go through Bt and not settle for the
  // first node of that name.
  Node::Create("Fill", &root);
  EXPECT_EQ(root.Find("Bt/Fill"), &fill);
  // An empty path means the node itself. Node::Find starts below the node, while graph.FindPath
  // below begins with the root's own name.
  EXPECT_EQ(root.Find(""), &root);
  EXPECT_EQ(root.Find("Bt/Missing"), nullptr);
  EXPECT_EQ(root.Find("Missing/Fill"), nullptr);
  EXPECT_EQ(graph.FindPath("Root/Bt/Fill"), &fill);
  EXPECT_EQ(graph.FindPath("Root"), &root);
}

TEST_F(SceneTest, SiblingOrderMovesNodes) {
  Node& root = Node::Create("Root");
  Node& a = Node::Create("A", &root);
  Node& b = Node::Create("B", &root);
  Node& c = Node::Create("C", &root);
  a.SetAsLastSibling();
  EXPECT_EQ(root.Children(), (std::vector<Node*>{&b, &c, &a}));
  c.SetSiblingIndex(0);
  EXPECT_EQ(root.Children(), (std::vector<Node*>{&c, &b, &a}));
  EXPECT_EQ(a.GetSiblingIndex(), 2);
  // An index past the end is clamped, so B becomes the last child.
  b.SetSiblingIndex(99);
  EXPECT_EQ(root.Children(), (std::vector<Node*>{&c, &a, &b}));
}

TEST_F(SceneTest, WorldTransformComposesAndInverts) {
  Node& parent = Node::Create("P");
  parent.SetLocalPosition({10, 0, 1});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 1});
  Node& child = Node::Create("C", &parent);
  child.SetLocalPosition({1, 0, 2});
  // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns 90 degrees to (0, 2)
  // and moves by (10, 0) to (10, 2). Depth is 1 + 2 * 1 = 3.
  ExpectNear(child.WorldPosition(), {10, 2, 3});
  EXPECT_FLOAT_EQ(child.WorldRotationZ(), 90);
  ExpectNear(child.WorldScale(), {2, 2, 1});

  child.SetWorldPosition({4, 6, 5});
  ExpectNear(child.WorldPosition(), {4, 6, 5});
  child.SetWorldRotationZ(30);
  // The parent is already turned by 90, so a world angle of 30 needs a local one of 30 - 90 = -60.
  EXPECT_FLOAT_EQ(child.LocalEulerAngles().z, -60);
  child.SetWorldScale({1, 1, 1});
  ExpectNear(child.LocalScale(), {0.5f, 0.5f, 1});
  ExpectNear(child.InverseTransformPoint(child.TransformPoint({3, -2, 0})), {3, -2, 0});

  Node& other = Node::Create("O");
  // With true the local transform is recomputed under the new parent, so the world position and
  // rotation stay as they were.
  child.SetParent(&other, true);
  ExpectNear(child.WorldPosition(), {4, 6, 5});
  EXPECT_NEAR(child.WorldRotationZ(), 30, 1e-4f);
}

// World transforms are kept between reads: every way a node or one above it can move must show.
TEST_F(SceneTest, KeptWorldTransformsFollowEveryMoveAbove) {
  Node& a = Node::Create("A");
  Node& b = Node::Create("B", &a);
  Node& c = Node::Create("C", &b);
  c.SetLocalPosition({1, 0, 1});
  ExpectNear(c.WorldPosition(), {1, 0, 1});
  a.SetLocalPosition({10, 0, 2});
  ExpectNear(c.WorldPosition(), {11, 0, 3});
  b.SetLocalEulerAngles({0, 0, 90});
  // B turns C's offset (1, 0) into (0, 1), and A adds (10, 0).
  ExpectNear(c.WorldPosition(), {10, 1, 3});
  a.SetLocalScale({2, 2, 1});
  // A's scale doubles the turned offset to (0, 2) but leaves A's own position alone.
  ExpectNear(c.WorldPosition(), {10, 2, 3});
  Node& d = Node::Create("D");
  d.SetLocalPosition({-5, 0, 0});
  b.SetParent(&d);  // not keeping its world: its local transform now hangs from D
  // D contributes (-5, 0, 0), B's turn still gives (0, 1), and C's depth of 1 remains.
  ExpectNear(c.WorldPosition(), {-5, 1, 1});
  // A is scaled and moved, so B's local transform has to change for C to stay where it is.
  b.SetParent(&a, true);
  ExpectNear(c.WorldPosition(), {-5, 1, 1});
  c.SetWorldPosition({0, 0, 0});
  ExpectNear(c.WorldPosition(), {0, 0, 0});
  d.SetWorldRotationZ(45);  // C is no longer below D
  ExpectNear(c.WorldPosition(), {0, 0, 0});
}

TEST_F(SceneTest, ActiveInHierarchyFollowsAncestors) {
  Node& root = Node::Create("Root");
  Node& child = Node::Create("Child", &root);
  root.SetActive(false);
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  root.SetActive(true);
  EXPECT_TRUE(child.ActiveInHierarchy());
}

struct Marker : Component {
  int value = 0;
};
struct OtherMarker : Component {};

TEST_F(SceneTest, GetsComponentsByKindIncludingInactiveSubtrees) {
  Node& root = Node::Create("Root");
  Node& hidden = Node::Create("Hidden", &root);
  Node& deep = Node::Create("Deep", &hidden);
  auto& m1 = root.AddComponent<Marker>();
  root.AddComponent<OtherMarker>();
  auto& m2 = deep.AddComponent<Marker>();
  hidden.SetActive(false);
  EXPECT_EQ(root.GetComponent<Marker>(), &m1);
  EXPECT_EQ(deep.GetComponent<OtherMarker>(), nullptr);
  // Results run from the node downwards. Deep's own flag is still on, but with false it is left
  // out because Hidden above it is off.
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&m1, &m2}));
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(false), (std::vector<Marker*>{&m1}));
  // The search climbs two levels, past Hidden, which has no such component.
  EXPECT_EQ(deep.GetComponentInParent<OtherMarker>(), root.GetComponent<OtherMarker>());
}

}  // namespace

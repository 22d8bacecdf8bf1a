/*
 * Feeds queued pointer and key events through engine frames, then checks which collider lies under
 * a point. Queued events show only once a frame has run, and the down and up flags last for that
 * one frame.
 */
#include "engine/boot/Engine.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/scene/SceneGraph.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
 protected:
  Engine engine;
  Input& input = engine.GetInput();
};

TEST_F(InputTest, PressIsDownForOneFrameHeldUntilRelease) {
  input.QueuePointerDown({10, 20});
  EXPECT_FALSE(input.PointerDown());
  engine.Frame();
  EXPECT_TRUE(input.PointerDown());
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), (Vec2{10, 20}));
  engine.Frame();
  EXPECT_FALSE(input.PointerDown());
  EXPECT_TRUE(input.PointerHeld());
  input.QueuePointerUp({11, 21});
  engine.Frame();
  EXPECT_TRUE(input.PointerUp());
  EXPECT_FALSE(input.PointerHeld());
  engine.Frame();
  EXPECT_FALSE(input.PointerUp());
}

TEST_F(InputTest, KeysGoDownForOneFrame) {
  ASSERT_EQ(KeyFromName("escape"), Key::Escape);
  ASSERT_EQ(KeyFromName("q"), Key::Q);
  ASSERT_EQ(KeyFromName("F12"), Key::F12);
  // Names without a Key give nullopt, not a fallback key.
  EXPECT_EQ(KeyFromName("F1"), std::nullopt);
  input.QueueKeyDown(Key::Space);
  engine.Frame();
  EXPECT_TRUE(input.KeyDown(Key::Space));
  EXPECT_FALSE(input.KeyDown(Key::A));
  engine.Frame();
  EXPECT_FALSE(input.KeyDown(Key::Space));
}

TEST_F(InputTest, PickFindsTheLastColliderInTreeOrderThatContainsThePoint) {
  Node& back = Node::Create("Back");
  auto& wide = back.AddComponent<BoxCollider2D>();
  wide.size = {10, 10};
  Node& front = Node::Create("Front");
  front.SetLocalPosition({3, 0, 0});
  front.SetLocalEulerAngles({0, 0, 90});
  auto& tall = front.AddComponent<BoxCollider2D>();
  tall.size = {4, 1};  // turned: 1 wide, 4 tall around (3, 0)
  EXPECT_EQ(Physics2D::OverlapPoint({3, 1.9f}), &tall);
  // Turned, the box spans x from 2.5 to 3.5, so 4 misses it and the 10 by 10 box behind is found.
  // Unturned it would reach from 1 to 5 and win here, but miss the point at y 1.9.
  EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), &wide);
  EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);
  front.SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 1.9f}), &wide);
  // Disabling the component alone is enough, though its node stays active.
  wide.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 1.9f}), nullptr);
}

}  // namespace

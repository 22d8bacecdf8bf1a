/*
 * Finds descendants by a slash-separated path, starting from a node or a component. A missing
 * child throws with the path in the message, whereas a child that exists but lacks the wanted
 * component gives a null pointer.
 */
#include "engine/boot/Engine.h"
#include "packages/common/util/Utils.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Fill : Component {};

TEST(UtilsFind, FindsChildNodesAndTheirComponentsAndThrowsOnAMissingChild) {
  Engine engine;
  Node& row = Node::Create("Row");
  Node& fill = Node::Create("Fill", &Node::Create("Bt", &Node::Create("Unlocked_", &row)));
  Fill& component = fill.AddComponent<Fill>();
  EXPECT_EQ(&Common::Utils::Find(row, "Unlocked_/Bt/Fill"), &fill);
  EXPECT_EQ(Common::Utils::Find<Fill>(row, "Unlocked_/Bt/Fill"), &component);
  EXPECT_EQ(Common::Utils::Find<Node>(row, "Unlocked_/Bt"), fill.Parent());
  // An empty path means the starting component's own node.
  EXPECT_EQ(Common::Utils::Find<Fill>(component, ""), &component);
  EXPECT_EQ(Common::Utils::Find<Fill>(row, "Unlocked_"), nullptr);
  try {
    Common::Utils::Find(row, "Unlocked_/Missing");
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("Unlocked_/Missing"), std::string::npos);
  }
}

}  // namespace

/*
 * Builds node trees from JSON templates and checks the fields, the references between nodes and
 * the handling of bad data. SetUp registers Label with a function that maps JSON keys to members,
 * and instantiating a template runs it for each Label in the tree. Faults are both logged and
 * counted, and fields that cannot be read keep their defaults.
 */
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/TemplateLibrary.h"

#include <gtest/gtest.h>

using namespace engine;
using nlohmann::json;

namespace {

struct Label : Component {
  std::string text = "default";
  float size = 12;
  Color color{};
  Vec2 pivot{};
  Node* target = nullptr;
  Label* buddy = nullptr;
  std::vector<Node*> slots;
  std::shared_ptr<const Template> spawn;
  // Noted inside Awake, because the final value of target cannot tell whether it was set before or
  // after Awake ran.
  bool awokenWithTarget = false;
  void Awake() override { awokenWithTarget = target != nullptr; }
};

class TemplateTest : public ::testing::Test {
 protected:
  Engine engine;
  LogCapture log;
  void SetUp() override {
    engine.Components().Register<Label>("Label", [](Label& l, FieldReader& f) {
      f.Read("text", l.text);
      f.Read("size", l.size);
      f.Read("color", l.color);
      f.Read("pivot", l.pivot);
      f.NodeRef("target", l.target);
      f.ComponentRef("buddy", l.buddy);
      f.NodeList("slots", l.slots);
      f.Asset("spawn", l.spawn);
    });
  }
};

TEST_F(TemplateTest, BuildsTreeFieldsAndReferencesBeforeAwake) {
  // Panel names Leaf twice, as a nested child and as an asset, so Leaf goes into the library
  // first.
  engine.Templates().Add("Leaf", json{{"components", {{{"type", "Label"}, {"text", "leaf"}}}}});
  auto tpl = engine.Templates().Add("Panel", json::parse(R"({
    "position": [1, 2], "rotation": 90, "scale": 2,
    "components": [{"type": "Label", "text": "hi", "size": 3.5, "color": "#FF000080", "pivot": [0.5, 1],
                    "target": "Bt/Fill", "buddy": "Bt", "slots": ["Bt", "", "Bt/Fill"], "spawn": "Leaf"}],
    "children": [{"name": "Bt", "active": false, "components": [{"type": "Label"}],
                  "children": [{"name": "Fill"}]},
                 {"template": "Leaf"}]
  })"));
  // Starts at -1 so that a 0 afterwards proves Instantiate wrote the count.
  int faults = -1;
  Node& root = tpl->Instantiate(nullptr, "Panel(1)", &faults);
  EXPECT_EQ(faults, 0);
  EXPECT_EQ(root.Name(), "Panel(1)");
  // Short forms are filled in: two position numbers leave z at 0, a single rotation turns about z,
  // and a single scale applies to all three axes.
  EXPECT_EQ(root.LocalPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(root.LocalEulerAngles().z, 90);
  EXPECT_EQ(root.LocalScale(), (Vec3{2, 2, 2}));
  auto* label = root.GetComponent<Label>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "hi");
  EXPECT_FLOAT_EQ(label->size, 3.5f);
  // The last two hex digits are alpha: 80 is 128 of 255.
  EXPECT_NEAR(label->color.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(label->pivot, (Vec2{0.5f, 1}));
  EXPECT_EQ(label->target, root.Find("Bt/Fill"));
  EXPECT_TRUE(label->awokenWithTarget);
  // The data gives a node path, and the field receives the Label found on that node.
  EXPECT_EQ(label->buddy, root.Find("Bt")->GetComponent<Label>());
  // The empty path in the middle of the list stands for the root itself.
  EXPECT_EQ(label->slots, (std::vector<Node*>{root.Find("Bt"), &root, root.Find("Bt/Fill")}));
  EXPECT_EQ(label->spawn, engine.Templates().Find("Leaf"));
  EXPECT_FALSE(root.Find("Bt")->ActiveSelf());
  // The nested child has no name in Panel, so it takes the name of its template.
  ASSERT_NE(root.Find("Leaf"), nullptr);
  EXPECT_EQ(root.Find("Leaf")->GetComponent<Label>()->text, "leaf");
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(TemplateTest, BadDataIsLoggedAndKeepsDefaults) {
  auto tpl = engine.Templates().Add("Broken", json::parse(R"({
    "name": "Broken", "position": "left",
    "components": [{"type": "Nope"}, {"text": 1}, {"type": "Label", "text": 5, "color": [1], "target": "Missing"}],
    "children": [3]
  })"));
  int faults = 0;
  Node& root = tpl->Instantiate(nullptr, {}, &faults);
  // The seven: position is no array, type "Nope" is unknown, one component has no type, text is a
  // number, color has one entry, target names no node, and a child is the number 3.
  EXPECT_EQ(faults, 7);  // each one counted, for callers that refuse a damaged tree
  // The valid Label is still built, although its neighbours in the list and three of its own
  // fields are bad.
  auto* label = root.GetComponent<Label>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "default");
  EXPECT_EQ(label->target, nullptr);
  EXPECT_EQ(root.LocalPosition(), (Vec3{}));
  EXPECT_TRUE(log.Contains("unknown component type \"Nope\""));
  EXPECT_TRUE(log.Contains("no node at the path \"Missing\""));
  // Equal to the fault count, so each fault is logged exactly once.
  EXPECT_EQ(log.ErrorCount(), 7);
}

TEST_F(TemplateTest, MissingTemplateFileIsLoggedOnce) {
  EXPECT_EQ(engine.Templates().Find("NoSuchTemplate"), nullptr);
  // The second lookup fails as well but adds no error, so repeated requests do not flood the log.
  EXPECT_EQ(engine.Templates().Find("NoSuchTemplate"), nullptr);
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(TemplateTest, EachInstanceIsIndependent) {
  auto tpl = engine.Templates().Add("Item", json{{"children", {{{"name", "Icon"}}}}});
  Node& parent = Node::Create("List");
  Node& a = tpl->Instantiate(&parent, "A");
  Node& b = tpl->Instantiate(&parent, "B");
  EXPECT_EQ(parent.Children(), (std::vector<Node*>{&a, &b}));
  // Each call builds its own child nodes; sharing them would let one instance change another.
  EXPECT_NE(a.Find("Icon"), b.Find("Icon"));
  EXPECT_EQ(tpl->Instantiate().Name(), "Item");
}

}  // namespace

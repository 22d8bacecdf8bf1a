/*
 * Lets scripts tap nodes, open views and dump what is on screen. Each command checks its arguments
 * first and returns an action that does the work when it runs, throwing a ScriptError that names
 * the obstacle. Paths start with the view's class name, both in what tap-node takes and in what
 * the texts dump gives, so a dumped path can serve as a tap target.
 */
#include "packages/resframe/UIScript.h"

#include "engine/script/ScriptRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "packages/resframe/UIMgr.h"

#include <set>

namespace MarlResFrame::UI {
namespace {

// The node's path from its view's node (or from the top of its tree when it is in no view).
std::string PathOf(const engine::Node& node) {
  std::string path = node.Name();
  const UIMgr* mgr = UIMgr::Peek();
  // Climbs from the node and puts each parent's name in front: "AddBt", "Bottom/AddBt",
  // "Root/Bottom/AddBt", then "UIGame/Root/Bottom/AddBt", where it stops at the view's node. Nodes
  // are compared by address, so one that merely shares a view's name does not end the climb.
  for (const engine::Node* n = &node; n->Parent(); n = n->Parent()) {
    if (mgr && mgr->FindView(n->Name()) && mgr->FindView(n->Name())->ViewNode() == n) break;
    path = n->Parent()->Name() + "/" + path;
  }
  return path;
}

bool Related(const engine::Node& a, const engine::Node& b) {
  return &a == &b || a.IsDescendantOf(b) || b.IsDescendantOf(a);
}

// The node at a path that starts with a shown view's class name, ready to be tapped: throws
// naming what is wrong otherwise.
const engine::Node& TappableNode(const std::string& path) {
  const std::size_t slash = path.find('/');
  // Without a slash the whole path is the view's name, and the node to tap is the view's own.
  const std::string viewName = path.substr(0, slash);
  const UIBase* view = UIMgr::Peek() ? UIMgr::Peek()->FindView(viewName) : nullptr;
  if (!view || !view->ViewNode()) throw engine::ScriptError("no view " + viewName + " is open");
  if (!view->IsShow() || !view->ViewNode()->ActiveInHierarchy())
    throw engine::ScriptError("the view " + viewName + " is not shown");
  const engine::Node* node = slash == std::string::npos ? view->ViewNode() : view->ViewNode()->Find(path.substr(slash + 1));
  if (!node) throw engine::ScriptError("no node " + path);
  if (!node->ActiveInHierarchy()) throw engine::ScriptError("the node " + path + " is hidden");
  return *node;
}

nlohmann::ordered_json Texts() {
  nlohmann::ordered_json all = nlohmann::ordered_json::object();
  if (!UIMgr::Peek()) return all;
  for (const UIBase* view : UIMgr::Peek()->ShownViews()) {
    nlohmann::ordered_json labels = nlohmann::ordered_json::object();
    // The labels that display the content of private input fields; what was typed there stays out
    // of the dump.
    std::set<const engine::ui::Text*> typed;
    for (const engine::ui::InputField* field : view->ViewNode()->GetComponentsInChildren<engine::ui::InputField>(true))
      if (field->privateText) typed.insert(field->textComponent);
    for (const engine::ui::Text* label : view->ViewNode()->GetComponentsInChildren<engine::ui::Text>(false)) {
      if (!label->IsActiveAndEnabled() || label->GetText().empty() || typed.contains(label)) continue;
      const auto placement = engine::ui::UiLayout::Find(label->GetNode());
      // A label is invisible when the alpha from its placement times its own is zero, say 0.5 * 0.
      // One without a placement is still listed.
      if (placement && placement->alpha * label->color.a <= 0) continue;
      labels[PathOf(label->GetNode())] = label->GetText();
    }
    all[view->ClassName()] = std::move(labels);
  }
  return all;
}

}  // namespace

void AddUIScript(engine::ScriptRegistry& registry) {
  registry.AddCommand("tap-node PATH", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    args.Expect(1);
    const std::string path = args.Text(0);
    return [path](engine::ScriptContext& ctx) {
      const engine::Node& node = TappableNode(path);
      const auto placement = engine::ui::UiLayout::Find(node);
      if (!placement) throw engine::ScriptError("the node " + path + " is on no canvas");
      // Scales the centre from canvas units to the coordinates that Raycast and Tap share.
      const engine::Vec2 at = placement->CanvasCenter() * engine::ui::UiLayout::ScaleAbove(node);
      const engine::ui::Graphic* hit = engine::ui::EventSystem::Raycast(at);
      if (!hit) throw engine::ScriptError("nothing takes a tap at the centre of " + path);
      // The hit may be a child, such as a button's label, or an ancestor whose graphic takes the
      // tap; anything else lies on top of the node.
      if (!Related(hit->GetNode(), node))
        throw engine::ScriptError(path + " is covered by " + PathOf(hit->GetNode()));
      ctx.Tap(at);
    };
  });
  registry.AddCommand("open-view NAME", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    args.Expect(1);
    const std::string name = args.Text(0);
    return [name](engine::ScriptContext& ctx) {
      // Opening happens in this test; null means that the name is not registered, and the error
      // then lists the names that are.
      if (!UIMgr::OpenUI(name)) {
        std::string known;
        for (const std::string& view : UIMgr::RegisteredViews()) known += (known.empty() ? "" : ", ") + view;
        throw engine::ScriptError("no view named " + name + " can be opened (" + known + ")");
      }
      // Runs a frame with the view open before the script goes on.
      ctx.Frames(1);
    };
  });
  registry.AddDump("views", [] {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    if (UIMgr::Peek())
      for (const UIBase* view : UIMgr::Peek()->ShownViews()) names.push_back(view->ClassName());
    return names;
  });
  registry.AddDump("texts", Texts);
}

}  // namespace MarlResFrame::UI

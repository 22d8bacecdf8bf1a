/*
 * Turns JSON nodes into live nodes, depth first, and connects path references afterwards. Build
 * handles a root and everything below it; references handed to Defer meanwhile wait in a list
 * until Finish looks them up among the roots. A nested template gets its own builder, with its own
 * roots and references, and passes its fault count up. Callers therefore need to call Finish after
 * the last Build and read Faults after that.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/JsonMath.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {
namespace {
// Stops templates that contain themselves. A template whose root names itself is nested 16 times
// from depth 0; the builder at depth 16 then reports a fault and makes a plain node.
constexpr int kMaxTemplateDepth = 16;
}

TreeBuilder::TreeBuilder(std::string origin, Paths paths, int depth)
    : origin_(std::move(origin)),
      paths_(paths),
      depth_(depth),
      registry_(ComponentRegistry::Current()),
      assets_(Assets::Current()),
      templates_(TemplateLibrary::Current()) {}

// Only nodes built through here become roots for path lookup; children go straight to BuildNode.
Node* TreeBuilder::Build(const nlohmann::json& data, Node* parent) {
  Node* node = BuildNode(data, parent);
  if (node) roots_.push_back(node);
  return node;
}

void TreeBuilder::Finish() {
  std::vector<Reference> references;
  // Swapped out first, so a callback that calls Defer does not disturb the loop; its reference
  // waits for another Finish.
  references.swap(references_);
  for (Reference& r : references) {
    if (Node* node = Resolve(r.path))
      r.found(*node);
    else
      r.missing();
  }
}

void TreeBuilder::Defer(std::string path, std::function<void(Node&)> found, std::function<void()> missing) {
  references_.push_back({std::move(path), std::move(found), std::move(missing)});
}

Node* TreeBuilder::Resolve(std::string_view path) const {
  if (roots_.empty()) return nullptr;
  if (paths_ == Paths::FromRoot) return roots_.front()->Find(path);
  // In a scene, "Hud/Panel/Title" picks the root named "Hud" and searches it for "Panel/Title";
  // "Hud" alone gives the root itself. Of several roots with the same name, the first one built
  // wins.
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Node* root : roots_)
    if (root->Name() == first) return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
  return nullptr;
}

Node* TreeBuilder::BuildNode(const nlohmann::json& data, Node* parent) {
  if (!data.is_object()) {
    Fault("{0}: a node must be an object, not {1}", origin_, data.dump());
    return nullptr;
  }
  Node* node = nullptr;
  if (auto t = data.find("template"); t != data.end()) {
    const std::string name = t->is_string() ? t->get<std::string>() : std::string{};
    std::shared_ptr<const Template> nested = depth_ < kMaxTemplateDepth ? templates_.Find(name) : nullptr;
    if (depth_ >= kMaxTemplateDepth)
      Fault("{0}: templates nest too deep at \"{1}\"", origin_, name);
    else if (!nested)
      Fault("{0}: the template \"{1}\" cannot be built", origin_, name);
    if (nested) {
      TreeBuilder inner("template " + name, Paths::FromRoot, depth_ + 1);
      node = inner.Build(nested->Json(), parent);
      // The template's own name is the fallback; a "name" beside the "template" key still
      // overrides either one below.
      if (node && !nested->Json().contains("name")) node->SetName(name);
      // Resolved before this node's own components and children are added, so the nested
      // template's paths are looked up in its own tree. The faults are added up after this, to
      // include those reported by its references.
      inner.Finish();
      faults_ += inner.Faults();
    }
  }
  if (!node) node = &SceneGraph::Current().CreateNode("Node", parent);
  try {
    if (auto it = data.find("name"); it != data.end()) node->SetName(it->get<std::string>());
    if (auto it = data.find("active"); it != data.end()) node->SetActive(it->get<bool>());
  } catch (const nlohmann::json::exception& e) {
    Fault("{0}: node \"{1}\": {2}", origin_, node->Name(), e.what());
  }
  ReadTransform(data, *node);
  // Components are read before the children exist, which is why a path to a child has to wait for
  // Finish.
  if (auto it = data.find("components"); it != data.end()) AddComponents(*it, *node);
  if (auto it = data.find("children"); it != data.end()) {
    if (it->is_array()) {
      for (const auto& child : *it) BuildNode(child, node);
    } else {
      Fault("{0}: node \"{1}\": \"children\" must be an array", origin_, node->Name());
    }
  }
  return node;
}

void TreeBuilder::ReadTransform(const nlohmann::json& data, Node& node) {
  // A key that is absent leaves the node as it is, so an instance of a nested template overrides
  // only what it lists. Each key is caught separately: a bad position does not stop the scale from
  // being read.
  auto read = [&](const char* key, auto&& apply) {
    auto it = data.find(key);
    if (it == data.end()) return;
    try {
      apply(*it);
    } catch (const nlohmann::json::exception& e) {
      Fault("{0}: node \"{1}\": \"{2}\": {3}", origin_, node.Name(), key, e.what());
    }
  };
  read("position", [&](const nlohmann::json& j) { node.SetLocalPosition(j.get<Vec3>()); });
  read("rotation", [&](const nlohmann::json& j) {
    // A single number turns about z: 90 becomes (0, 0, 90).
    node.SetLocalEulerAngles(j.is_number() ? Vec3{0, 0, j.get<float>()} : j.get<Vec3>());
  });
  read("scale", [&](const nlohmann::json& j) {
    Vec3 s = j.get<Vec3>();
    // A scale given as [2, 3] gets a z of 1, whatever the conversion to Vec3 put there.
    if (j.is_array() && j.size() == 2) s.z = 1;
    node.SetLocalScale(s);
  });
}

void TreeBuilder::AddComponents(const nlohmann::json& list, Node& node) {
  if (!list.is_array()) {
    Fault("{0}: node \"{1}\": \"components\" must be an array", origin_, node.Name());
    return;
  }
  for (const auto& entry : list) {
    const auto type = entry.is_object() ? entry.find("type") : entry.end();
    if (!entry.is_object() || type == entry.end() || !type->is_string()) {
      Fault("{0}: node \"{1}\": a component needs a \"type\"", origin_, node.Name());
      // A bad entry is counted and skipped; the rest of the list is still added.
      continue;
    }
    const std::string typeName = type->get<std::string>();
    FieldReader fields(entry, *this, origin_ + ": node \"" + node.Name() + "\": " + typeName);
    if (!registry_.Create(typeName, node, fields))
      Fault("{0}: node \"{1}\": unknown component type \"{2}\"", origin_, node.Name(), typeName);
  }
}

}  // namespace engine

#pragma once
// A template (prefab): a node tree in editor data, instantiated as often as needed. The form of a
// node: {"name", "active", "position", "rotation" (z degrees, or [x, y, z]), "scale",
// "components": [{"type": "Name", field: value, ...}], "children": [...], "template": "Other"}
// ("template" builds that template in its place, then applies the rest).
#include "engine/scene/Node.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class Template {
 public:
  Template(std::string name, nlohmann::json root);

  const std::string& Name() const { return name_; }
  const nlohmann::json& Json() const { return root_; }

  // A new tree under `parent` (a root of the current scene when null), named `name` or, when that
  // is empty, as the data says. Every Awake runs after the whole tree and its fields are set.
  // Faults of the data are logged and the tree built with defaults; `faults`, when given, counts
  // them.
  Node& Instantiate(Node* parent = nullptr, const std::string& name = {}, int* faults = nullptr) const;

 private:
  std::string name_;
  nlohmann::json root_;
};

}  // namespace engine

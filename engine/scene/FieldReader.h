#pragma once
// Reads one component's fields from editor data. A missing field keeps the component's default;
// a field of the wrong form is logged and keeps the default too. References to other nodes and
// components of the same tree are paths, set once the whole tree is built (before any Awake);
// references to assets are names, resolved through Assets.
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/JsonMath.h"
#include "engine/scene/Node.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TreeBuilder;

class FieldReader {
 public:
  FieldReader(const nlohmann::json& fields, TreeBuilder& builder, std::string where);

  const nlohmann::json& Json() const { return fields_; }
  bool Has(const std::string& key) const { return fields_.contains(key); }

  // Plain values: numbers, texts, truth values, vectors, colours and arrays of them.
  template <typename T>
  bool Read(const std::string& key, T& out) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return false;
    try {
      out = it->template get<T>();
      return true;
    } catch (const nlohmann::json::exception& e) {
      Bad(key, e.what());
      return false;
    }
  }

  // A node by its path in the tree being built.
  void NodeRef(const std::string& key, Node*& out);
  void NodeList(const std::string& key, std::vector<Node*>& out);
  // The component of kind T on the node at the path.
  template <typename T>
  void ComponentRef(const std::string& key, T*& out) {
    Paths(key, false, [builder = &builder_, where = where_, key, &out](std::size_t, Node& node) {
      out = node.GetComponent<T>();
      if (!out) LogBad(*builder, where, key, "the node \"" + node.Name() + "\" has no component of the kind asked for");
    });
  }
  template <typename T>
  void ComponentList(const std::string& key, std::vector<T*>& out) {
    std::size_t count = Paths(key, true, [builder = &builder_, where = where_, key, &out](std::size_t i, Node& node) {
      out[i] = node.GetComponent<T>();
      if (!out[i]) LogBad(*builder, where, key, "the node \"" + node.Name() + "\" has no component of the kind asked for");
    });
    out.assign(count, nullptr);
  }
  // An asset of kind T by name.
  template <typename T>
  void Asset(const std::string& key, std::shared_ptr<const T>& out) const {
    std::string name;
    if (!Read(key, name)) return;
    if (auto found = assets_.Resolve<T>(name))
      out = std::move(found);
    else
      Bad(key, "no asset named \"" + name + "\"");
  }
  template <typename T>
  void AssetList(const std::string& key, std::vector<std::shared_ptr<const T>>& out) const {
    std::vector<std::string> names;
    if (!Read(key, names)) return;
    out.clear();
    for (const std::string& name : names) {
      out.push_back(assets_.Resolve<T>(name));
      if (!out.back()) Bad(key, "no asset named \"" + name + "\"");
    }
  }

  // Logs a field that could not be used, and counts it as a fault of the tree being built.
  void Bad(const std::string& key, const std::string& reason) const { LogBad(builder_, where_, key, reason); }
  static void LogBad(TreeBuilder& builder, const std::string& where, const std::string& key, const std::string& reason);

 private:
  // Reads one path (or an array of paths when `list`) and calls `found` for each node once the
  // tree is complete; answers how many paths there were.
  std::size_t Paths(const std::string& key, bool list, std::function<void(std::size_t, Node&)> found);

  const nlohmann::json& fields_;
  TreeBuilder& builder_;
  Assets& assets_;
  std::string where_;
};

}  // namespace engine

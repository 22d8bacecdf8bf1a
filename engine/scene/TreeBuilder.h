#pragma once
// Builds node trees from editor data (templates and scenes) and resolves the path references
// between their components once a tree is complete. Paths are relative to a template's root, or
// start with a root's name in a scene of several roots.
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Assets;
class ComponentRegistry;
class TemplateLibrary;

class TreeBuilder {
 public:
  enum class Paths { FromRoot, FromRootNames };

  TreeBuilder(std::string origin, Paths paths, int depth = 0);

  // One node (with its subtree) under `parent`; null, with a logged error, when `data` is not a
  // node. Top-level calls add roots that paths refer to.
  Node* Build(const nlohmann::json& data, Node* parent);
  // Resolves every reference read while building.
  void Finish();

  void Defer(std::string path, std::function<void(Node&)> found, std::function<void()> missing);
  Assets& GetAssets() const { return assets_; }

  // Logs a fault of the data (a bad node, an unknown component, a field that could not be used)
  // and counts it; the tree is built all the same, with defaults in its place.
  template <typename... Args>
  void Fault(std::string_view format, const Args&... args) {
    ++faults_;
    Log::Error(format, args...);
  }
  int Faults() const { return faults_; }

 private:
  Node* BuildNode(const nlohmann::json& data, Node* parent);
  void ReadTransform(const nlohmann::json& data, Node& node);
  void AddComponents(const nlohmann::json& list, Node& node);
  Node* Resolve(std::string_view path) const;

  struct Reference {
    std::string path;
    std::function<void(Node&)> found;
    std::function<void()> missing;
  };
  std::string origin_;
  Paths paths_;
  int depth_;
  ComponentRegistry& registry_;
  Assets& assets_;
  TemplateLibrary& templates_;
  std::vector<Node*> roots_;
  std::vector<Reference> references_;
  int faults_ = 0;
};

}  // namespace engine

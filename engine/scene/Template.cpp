/*
 * Builds a fresh node tree from stored JSON on each call, inside a build scope that closes after
 * references are resolved.
 */
#include "engine/scene/Template.h"

#include "engine/scene/SceneGraph.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {

Template::Template(std::string name, nlohmann::json root) : name_(std::move(name)), root_(std::move(root)) {}

Node& Template::Instantiate(Node* parent, const std::string& name, int* faults) const {
  SceneGraph& graph = SceneGraph::Current();
  SceneGraph::BuildScope scope(graph);
  TreeBuilder builder("template " + name_, TreeBuilder::Paths::FromRoot);
  Node* node = builder.Build(root_, parent);
  // Data that is not an object yields no node; a bare one stands in, so there is a node to return.
  if (!node) node = &graph.CreateNode(name_, parent);
  if (!name.empty())
    node->SetName(name);
  else if (!root_.is_object() || !root_.contains("name"))
    node->SetName(name_);
  builder.Finish();
  if (faults) *faults = builder.Faults();
  return *node;
}

}  // namespace engine

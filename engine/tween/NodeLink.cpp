/*
 * Tells whether a node exists by looking its id up; the stored node pointer is a comparison key,
 * never dereferenced here.
 */
#include "engine/tween/NodeLink.h"

#include "engine/scene/SceneGraph.h"

namespace engine::tween {

NodeLink::NodeLink(const Node& node) : graph_(&node.Graph()), id_(node.Id()), key_(&node) {}

bool NodeLink::Alive() const { return graph_ == nullptr || graph_->FindById(id_) != nullptr; }

const Node* NodeLink::Target() const { return graph_ ? graph_->FindById(id_) : nullptr; }

}  // namespace engine::tween

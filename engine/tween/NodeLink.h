#pragma once
// Ties a tween to a node's lifetime without holding the node: the node's id, looked up in its
// graph, tells whether it still exists (a pointer alone could name a new node at the same place).
#include <cstdint>

namespace engine {
class Node;
class SceneGraph;
}  // namespace engine

namespace engine::tween {

class NodeLink {
 public:
  NodeLink() = default;
  explicit NodeLink(const Node& node);

  bool Bound() const { return graph_ != nullptr; }
  // Unbound links are always alive.
  bool Alive() const;
  const Node* Key() const { return key_; }
  // The bound node while it exists.
  const Node* Target() const;

 private:
  const SceneGraph* graph_ = nullptr;
  std::uint64_t id_ = 0;
  const Node* key_ = nullptr;
};

}  // namespace engine::tween

#pragma once
// A node of the scene tree: a name, ordered children, an active flag, a transform (2D affine with
// z carried through) and components. Roots belong to the SceneGraph; a node owns its children and
// components. Destruction is deferred to the end of the frame.
#include "engine/core/Math.h"
#include "engine/scene/Affine2D.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneGraph;

class Node {
 public:
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // A new node, the last child of `parent`, or a new root of the current scene when null.
  static Node& Create(std::string name, Node* parent = nullptr);
  // Marks the node and its subtree for destruction at the end of the frame; null is ignored.
  static void Destroy(Node* node);
  // Keeps the node's tree across scene loads (a child is first moved to the root level).
  static void DontDestroyOnLoad(Node* node);

  std::uint64_t Id() const { return id_; }
  SceneGraph& Graph() const { return *graph_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Hierarchy.
  Node* Parent() const { return parent_; }
  Node& Root();
  // Null makes the node a root. With `keepWorld` the node keeps its world transform.
  void SetParent(Node* parent, bool keepWorld = false);
  std::size_t ChildCount() const { return children_.size(); }
  Node* GetChild(std::size_t index) const;
  // A snapshot, safe to walk while the tree changes.
  std::vector<Node*> Children() const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The descendant at a slash-separated path of child names ("Bt/Fill"), or null. An empty path
  // is the node itself.
  Node* Find(std::string_view path) const;
  bool IsDescendantOf(const Node& ancestor) const;
  // The names from the root down, "Root/Child/Leaf" (what SceneGraph::FindPath takes).
  std::string Path() const;

  // Activity.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool MarkedForDestroy() const { return markedForDestroy_; }
  bool KeptAcrossLoads() const;

  // Local transform: position, Euler angles in degrees (z is what 2D uses), scale.
  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 p) { position_ = p; }
  Vec3 LocalEulerAngles() const { return rotation_; }
  void SetLocalEulerAngles(Vec3 degrees) { rotation_ = degrees; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 s) { scale_ = s; }

  // World transform.
  Affine2D LocalMatrix() const;
  Affine2D WorldMatrix() const;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 p);
  float WorldRotationZ() const;
  void SetWorldRotationZ(float degrees);
  // The product of the scales up the tree (exact without rotated non-uniform scales).
  Vec3 WorldScale() const;
  void SetWorldScale(Vec3 s);
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This node and its descendants in tree order (depth first, parents before children).
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
    std::vector<T*> out;
    if (includeInactive || ActiveInHierarchy()) CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  std::vector<Component*> Components() const;

 private:
  friend class SceneGraph;
  Node(SceneGraph& graph, std::string name);

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> DetachFromParent();
  void InsertChild(std::unique_ptr<Node> child, std::size_t index);
  void CollectNodes(std::vector<Node*>& out) const;
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  SceneGraph* graph_;
  std::uint64_t id_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{};
  Vec3 rotation_{};
  Vec3 scale_{1, 1, 1};
  bool activeSelf_ = true;
  bool markedForDestroy_ = false;
  bool kept_ = false;  // roots only: survives scene loads
};

}  // namespace engine

/*
 * Maintains the scene tree's links, transforms and activity. Each node stores a local transform,
 * and world values are worked out on demand by walking up the parents, so there is no cache to
 * invalidate. Ownership moves as a unique_ptr between a parent's children and the graph's root
 * list. SetParent and SetActive end by refreshing the subtree's components, which runs the
 * lifecycle methods that have become due.
 */
#include "engine/scene/Node.h"

#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
Vec2 XYScale(Vec3 s) { return {s.x, s.y}; }
// A zero divisor gives 0 instead of an infinity or NaN.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

Node::Node(SceneGraph& graph, std::string name) : graph_(&graph), id_(0), name_(std::move(name)) {}

Node::~Node() {
  // Descendants go first. Then the graph drops this node's components from its lists before they
  // are freed, or its next walk would follow dangling pointers.
  children_.clear();
  for (auto& c : components_) graph_->Forget(*c);
  components_.clear();
  graph_->Forget(*this);
}

Node& Node::Create(std::string name, Node* parent) { return SceneGraph::Current().CreateNode(std::move(name), parent); }

void Node::Destroy(Node* node) {
  if (node) node->graph_->Destroy(node);
}

void Node::DontDestroyOnLoad(Node* node) {
  if (!node) return;
  if (node->parent_) node->SetParent(nullptr, true);
  // Set after the move, since SetParent clears the flag on a node that becomes a root.
  node->kept_ = true;
}

Node& Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return *n;
}

// Hands ownership of the whole subtree to the caller; dropping the result destroys it.
std::unique_ptr<Node> Node::DetachFromParent() {
  auto& list = parent_ ? parent_->children_ : graph_->RootList();
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  assert(it != list.end());
  std::unique_ptr<Node> owned = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return owned;
}

void Node::InsertChild(std::unique_ptr<Node> child, std::size_t index) {
  child->parent_ = this;
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void Node::SetParent(Node* parent, bool keepWorld) {
  if (parent == parent_) return;
  assert(parent != this && !(parent && parent->IsDescendantOf(*this)) && "a node cannot become its own descendant");
  // World values are taken before the detach, while the old parents still count.
  const Vec3 worldPos = WorldPosition();
  const float worldRot = WorldRotationZ();
  const Vec3 worldScale = WorldScale();
  std::unique_ptr<Node> owned = DetachFromParent();
  if (parent) {
    parent->InsertChild(std::move(owned), parent->children_.size());
  } else {
    kept_ = false;
    graph_->RootList().push_back(std::move(owned));
  }
  if (keepWorld) {
    SetWorldPosition(worldPos);
    SetWorldRotationZ(worldRot);
    SetWorldScale(worldScale);
  }
  // The new ancestors may be active where the old ones were not, or the reverse, so the whole
  // subtree is checked again. The nodes are gathered first because a lifecycle method may change
  // the tree.
  std::vector<Node*> nodes;
  CollectNodes(nodes);
  for (Node* n : nodes)
    for (Component* c : n->Components()) graph_->Refresh(*c);
}

Node* Node::GetChild(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

int Node::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : graph_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : graph_->RootList();
  const int from = GetSiblingIndex();
  // `to` is an index into the list after removal: moving A to 2 in [A, B, C] leaves [B, C], and
  // inserting at 2 gives [B, C, A].
  const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  auto owned = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>((parent_ ? parent_->children_ : graph_->roots_).size())); }

// Takes one name per turn: "Bt/Fill" looks for Bt, then for Fill under it. Empty parts are
// skipped, so "Bt//Fill" finds the same node. Among siblings of the same name the first wins, and
// a later one is not tried if the rest of the path fails.
Node* Node::Find(std::string_view path) const {
  const Node* n = this;
  while (n && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Node* next = nullptr;
    for (const auto& c : n->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    n = next;
  }
  return const_cast<Node*>(n);
}

std::string Node::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == &ancestor) return true;
  return false;
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->activeSelf_) return false;
  return true;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool before = ActiveInHierarchy();
  activeSelf_ = active;
  // Under an inactive ancestor the flag changes but the subtree stays inactive, so no lifecycle
  // method is due.
  if (before == ActiveInHierarchy()) return;
  std::vector<Node*> nodes;
  CollectNodes(nodes);
  for (Node* n : nodes)
    for (Component* c : n->Components()) graph_->Refresh(*c);
}

bool Node::KeptAcrossLoads() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  // A kept root that is placed under another node follows its new root's flag.
  return n->kept_;
}

Affine2D Node::LocalMatrix() const { return Affine2D::TRS(position_.XY(), rotation_.z, XYScale(scale_)); }

Affine2D Node::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 Node::WorldPosition() const {
  const Vec2 xy = parent_ ? parent_->WorldMatrix().Apply(position_.XY()) : position_.XY();
  // z bypasses the 2D matrix and is summed up the tree, untouched by rotation or scale.
  return {xy.x, xy.y, parent_ ? parent_->WorldPosition().z + position_.z : position_.z};
}

void Node::SetWorldPosition(Vec3 p) {
  if (!parent_) {
    position_ = p;
    return;
  }
  const Vec2 xy = parent_->WorldMatrix().Inverse().Apply(p.XY());
  position_ = {xy.x, xy.y, p.z - parent_->WorldPosition().z};
}

float Node::WorldRotationZ() const { return parent_ ? parent_->WorldRotationZ() + rotation_.z : rotation_.z; }

void Node::SetWorldRotationZ(float degrees) {
  // World rotation is a plain sum of angles: under a parent at 90 degrees, a world angle of 30
  // needs a local -60.
  rotation_.z = parent_ ? degrees - parent_->WorldRotationZ() : degrees;
}

Vec3 Node::WorldScale() const {
  if (!parent_) return scale_;
  const Vec3 p = parent_->WorldScale();
  return {p.x * scale_.x, p.y * scale_.y, p.z * scale_.z};
}

void Node::SetWorldScale(Vec3 s) {
  if (!parent_) {
    scale_ = s;
    return;
  }
  const Vec3 p = parent_->WorldScale();
  scale_ = {SafeDivide(s.x, p.x), SafeDivide(s.y, p.y), SafeDivide(s.z, p.z)};
}

Vec3 Node::TransformPoint(Vec3 local) const {
  const Vec2 xy = WorldMatrix().Apply(local.XY());
  return {xy.x, xy.y, WorldPosition().z + local.z};
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Vec2 xy = WorldMatrix().Inverse().Apply(world.XY());
  return {xy.x, xy.y, world.z - WorldPosition().z};
}

std::vector<Component*> Node::Components() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (const auto& c : components_) out.push_back(c.get());
  return out;
}

// The component is stored and its node set before the graph hears of it, because OnAttached may
// run Awake at once, and Awake may look up its node or the components beside it.
void Node::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.node_ = this;
  components_.push_back(std::move(component));
  graph_->OnAttached(c);
}

// A parent comes before its children, so its components are refreshed first.
void Node::CollectNodes(std::vector<Node*>& out) const {
  out.push_back(const_cast<Node*>(this));
  for (const auto& c : children_) c->CollectNodes(out);
}

}  // namespace engine

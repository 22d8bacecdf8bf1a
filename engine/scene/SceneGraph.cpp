/*
 * Carries components from attachment to destruction. A new component is queued for Start, and
 * Refresh wakes and enables it as its node and enabled state allow, once no BuildScope holds it.
 * Each frame the Update hook runs the pending Starts and then the Updates, and the Destroy hook
 * frees the nodes that Destroy queued. The lists hold raw pointers, so ~Node calls Forget before
 * its components are freed.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/App.h"
#include "engine/core/Failures.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

SceneGraph::SceneGraph(App& app) : app_(app) {
  updateHook_ = app_.Loop().AddHook(FramePhase::Update, [this] { RunUpdate(); });
  destroyHook_ = app_.Loop().AddHook(FramePhase::Destroy, [this] { FlushDestroyed(); });
}

SceneGraph::~SceneGraph() {
  app_.Loop().RemoveHook(updateHook_);
  app_.Loop().RemoveHook(destroyHook_);
  // ~Node still uses byId_ and the queues, which as later members would be destroyed before
  // roots_, so the roots are emptied here.
  Clear();
}

void SceneGraph::Clear() {
  // The services that OnDestroy would reach may already be gone.
  while (!roots_.empty()) roots_.pop_back();
  destroyQueue_.clear();
}

SceneGraph& SceneGraph::Current() { return App::Current().Service<SceneGraph>(); }

Node& SceneGraph::CreateNode(std::string name, Node* parent) {
  std::unique_ptr<Node> owned(new Node(*this, std::move(name)));
  Node& node = *owned;
  node.id_ = nextId_++;
  byId_[node.id_] = &node;
  if (parent) {
    // A node made under a doomed parent is doomed too, so Refresh does not wake its components.
    node.markedForDestroy_ = parent->markedForDestroy_;
    parent->InsertChild(std::move(owned), parent->children_.size());
  } else {
    roots_.push_back(std::move(owned));
  }
  return node;
}

std::vector<Node*> SceneGraph::Roots() const {
  std::vector<Node*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

Node* SceneGraph::FindRoot(std::string_view name) const {
  for (const auto& r : roots_)
    if (r->Name() == name) return r.get();
  return nullptr;
}

Node* SceneGraph::FindPath(std::string_view path) const {
  const std::size_t slash = path.find('/');
  Node* root = FindRoot(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

Node* SceneGraph::FindById(std::uint64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

void SceneGraph::Destroy(Node* node) {
  if (node->markedForDestroy_) return;
  std::vector<Node*> nodes;
  node->CollectNodes(nodes);
  for (Node* n : nodes) n->markedForDestroy_ = true;
  // Descendants need no entry, as they go with this node. An id is queued because a pointer could
  // dangle if the node were freed before its turn.
  destroyQueue_.push_back(node->id_);
}

void SceneGraph::DestroySceneRoots() {
  for (Node* r : Roots())
    if (!r->kept_) Destroy(r);
}

void SceneGraph::Call(Component& c, void (Component::*method)(), const char* name) {
  try {
    (c.*method)();
  } catch (...) {
    Failures::ReportCurrent(std::string(name) + " of " + Failures::TypeName(typeid(c)) + " on " + c.GetNode().Path());
  }
}

void SceneGraph::OnAttached(Component& c) {
  startQueue_.push_back(&c);
  if (c.wantsUpdate_) SetWantsUpdate(c, true);
  if (buildDepth_ > 0) {
    c.held_ = true;
    held_.push_back(&c);
    return;
  }
  Refresh(c);
}

void SceneGraph::Refresh(Component& c) {
  if (c.held_) return;
  // Evaluated again after Awake, which may itself deactivate or destroy the node.
  const auto awake = [&c] { return c.node_->ActiveInHierarchy() && !c.node_->markedForDestroy_; };
  if (awake() && !c.awoken_) {
    // The flag is set before the call, so a nested Refresh from inside Awake does not run it
    // twice.
    c.awoken_ = true;
    Call(c, &Component::Awake, "Awake");
  }
  const bool live = c.awoken_ && c.enabled_ && awake();
  if (live && !c.live_) {
    c.live_ = true;
    Call(c, &Component::OnEnable, "OnEnable");
  } else if (!live && c.live_) {
    c.live_ = false;
    Call(c, &Component::OnDisable, "OnDisable");
  }
}

void SceneGraph::SetWantsUpdate(Component& c, bool wants) {
  if (wants) {
    if (std::find(updatables_.begin(), updatables_.end(), &c) != updatables_.end()) return;
    (updating_ ? addedUpdatables_ : updatables_).push_back(&c);
    return;
  }
  std::erase(addedUpdatables_, &c);
  // Nulling keeps the indices of the running walk valid; RunUpdate erases the gaps afterwards.
  if (updating_)
    std::replace(updatables_.begin(), updatables_.end(), &c, static_cast<Component*>(nullptr));
  else
    std::erase(updatables_, &c);
}

void SceneGraph::Forget(Component& c) {
  if (!c.started_) std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
  if (c.held_) std::replace(held_.begin(), held_.end(), &c, static_cast<Component*>(nullptr));
  if (c.wantsUpdate_) SetWantsUpdate(c, false);
}

void SceneGraph::Forget(Node& n) { byId_.erase(n.id_); }

void SceneGraph::RunStarts() {
  // Start once before the first update; a component added during this walk starts next frame.
  std::vector<Component*> starting;
  // The swap leaves startQueue_ empty to gather newcomers. With A inactive, B ready and C added by
  // B's Start, the walk sees [A, B] and the queue ends as [A, C].
  starting.swap(startQueue_);
  std::vector<Component*> waiting;
  for (Component* c : starting) {
    if (!c) continue;
    if (c->awoken_ && c->IsActiveAndEnabled() && !c->node_->markedForDestroy_) {
      // Set before the call, so a Start that throws is not retried.
      c->started_ = true;
      Call(*c, &Component::Start, "Start");
    } else {
      waiting.push_back(c);
    }
  }
  waiting.insert(waiting.end(), startQueue_.begin(), startQueue_.end());
  startQueue_.swap(waiting);
}

void SceneGraph::RunUpdate() {
  // Set before RunStarts, so that updates asked for inside a Start also go to the side list.
  updating_ = true;
  RunStarts();
  const std::size_t count = updatables_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updatables_[i];
    // A component still waiting for its Start gets no Update.
    if (c && c->started_ && c->IsActiveAndEnabled() && !c->node_->markedForDestroy_)
      Call(*c, &Component::Update, "Update");
  }
  updating_ = false;
  std::erase(updatables_, nullptr);
  updatables_.insert(updatables_.end(), addedUpdatables_.begin(), addedUpdatables_.end());
  addedUpdatables_.clear();
}

void SceneGraph::FlushDestroyed() {
  // OnDestroy may destroy more; those go in the next round of the same phase.
  for (int round = 0; !destroyQueue_.empty(); ++round) {
    // Rounds 0 to 63 run; ids still queued after that stay for the next flush.
    if (round == 64) {
      Log::Error("SceneGraph: destruction keeps cascading; {0} nodes left for the next frame", destroyQueue_.size());
      return;
    }
    std::vector<std::uint64_t> ids;
    ids.swap(destroyQueue_);
    for (std::uint64_t id : ids) {
      Node* node = FindById(id);
      if (!node) continue;
      std::vector<Node*> nodes;
      node->CollectNodes(nodes);
      // Callbacks for the subtree run before it is freed, so an OnDestroy can still reach its
      // parent and children. A component that never woke gets neither call.
      for (Node* n : nodes)
        for (Component* c : n->Components()) {
          if (c->live_) {
            c->live_ = false;
            Call(*c, &Component::OnDisable, "OnDisable");
          }
          if (c->awoken_) Call(*c, &Component::OnDestroy, "OnDestroy");
        }
      node = FindById(id);
      if (node) node->DetachFromParent().reset();
    }
  }
}

SceneGraph::BuildScope::BuildScope(SceneGraph& graph) : graph_(graph) { ++graph_.buildDepth_; }

SceneGraph::BuildScope::~BuildScope() {
  // An inner scope just lowers the count, say from 2 to 1, and leaves the held components to the
  // outer one.
  if (--graph_.buildDepth_ > 0) return;
  std::vector<Component*> held;
  held.swap(graph_.held_);
  // All are released before the first Refresh: an Awake may activate another node in the list, and
  // Refresh ignores a component that is still held.
  for (Component* c : held)
    if (c) c->held_ = false;
  for (Component* c : held)
    if (c) graph_.Refresh(*c);
}

}  // namespace engine

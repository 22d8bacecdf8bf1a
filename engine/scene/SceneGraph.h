#pragma once
// Owns the root nodes and drives the component lifecycle: Start and Update in the update phase,
// deferred destruction in the destroy phase. Lists are never changed while they are walked:
// components and nodes added or removed during a walk take effect after it. A lifecycle method that
// throws is reported (Failures) with its node's path and its type, and the walk goes on.
#include "engine/scene/Node.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class App;

class SceneGraph {
 public:
  explicit SceneGraph(App& app);
  ~SceneGraph();
  SceneGraph(const SceneGraph&) = delete;
  SceneGraph& operator=(const SceneGraph&) = delete;

  // The graph of the current App.
  static SceneGraph& Current();

  Node& CreateNode(std::string name, Node* parent);
  std::vector<Node*> Roots() const;
  Node* FindRoot(std::string_view name) const;
  // "Root/Child/...": the first name is a root's.
  Node* FindPath(std::string_view path) const;
  // The live node with this id, or null once it has been destroyed.
  Node* FindById(std::uint64_t id) const;
  std::size_t NodeCount() const { return byId_.size(); }

  // Every node at once, without OnDestroy: the process is shutting down.
  void Clear();

  // Deferred to the end of the frame.
  void Destroy(Node* node);
  // Every root not kept across loads (a scene change).
  void DestroySceneRoots();

  // While one is alive, components added wait for their Awake until the outermost scope ends, so
  // a template's fields and references are all set before any Awake runs.
  class BuildScope {
   public:
    explicit BuildScope(SceneGraph& graph);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    SceneGraph& graph_;
  };

  // The frame phases; public for tests and drivers that step by hand.
  void RunUpdate();
  // The Start of every component waiting for it (the first step of RunUpdate).
  void RunStarts();
  void FlushDestroyed();

 private:
  friend class Node;
  friend class Component;

  // Runs one lifecycle method of `c`; what it throws is reported, never passed on.
  static void Call(Component& c, void (Component::*method)(), const char* name);
  void OnAttached(Component& c);
  // Brings Awake, OnEnable and OnDisable in line with the component's node and enabled state.
  void Refresh(Component& c);
  void SetWantsUpdate(Component& c, bool wants);
  void Forget(Component& c);
  void Forget(Node& n);
  std::vector<std::unique_ptr<Node>>& RootList() { return roots_; }

  App& app_;
  std::vector<std::unique_ptr<Node>> roots_;
  std::unordered_map<std::uint64_t, Node*> byId_;
  std::uint64_t nextId_ = 1;
  std::vector<Component*> startQueue_;
  std::vector<Component*> updatables_;
  std::vector<Component*> addedUpdatables_;  // asked for updates during the update walk
  bool updating_ = false;
  std::vector<std::uint64_t> destroyQueue_;
  int buildDepth_ = 0;
  std::vector<Component*> held_;
  int updateHook_ = 0;
  int destroyHook_ = 0;
};

}  // namespace engine

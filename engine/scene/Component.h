#pragma once
// Base of everything attached to a node. Lifecycle: Awake once the node is first active (after a
// template's fields are read), OnEnable/OnDisable as it is shown and hidden, Start once before
// the first update, Update each frame only for components that ask for it, OnDestroy when the
// node is destroyed at the end of the frame. Each component owns a routine host, so its routines
// die with it.
#include "engine/core/RoutineHost.h"

namespace engine {

class Node;
class SceneGraph;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // The node is active in the hierarchy and this component is enabled.
  bool IsActiveAndEnabled() const;

  RoutineHost& Routines() { return routines_; }
  RoutineHandle StartRoutine(Routine&& routine) { return routines_.StartRoutine(std::move(routine)); }
  RoutineHandle StartRoutine(Routine& routine) { return routines_.StartRoutine(routine); }
  void StopRoutine(RoutineHandle handle) { routines_.StopRoutine(handle); }
  void StopRoutine(const Routine& routine) { routines_.StopRoutine(routine); }
  void StopAllRoutines() { routines_.StopAllRoutines(); }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}

  // Per-frame Update is called only while this is set (it costs nothing for the others).
  void SetWantsUpdate(bool wants);

 private:
  friend class Node;
  friend class SceneGraph;

  Node* node_ = nullptr;
  RoutineHost routines_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool wantsUpdate_ = false;
  bool live_ = false;  // counted as enabled-and-active for OnEnable/OnDisable
  bool held_ = false;  // its tree is still being built: no Awake yet
};

}  // namespace engine

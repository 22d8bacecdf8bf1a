/*
 * Stores a component's switches and tells the node's graph only when a value really changes; with
 * no node attached, just the flag is set.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

Component::Component() = default;

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (node_) node_->Graph().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy(); }

void Component::SetWantsUpdate(bool wants) {
  if (wants == wantsUpdate_) return;
  wantsUpdate_ = wants;
  if (node_) node_->Graph().SetWantsUpdate(*this, wants);
}

}  // namespace engine

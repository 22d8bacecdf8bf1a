/*
 * Looks a type name up, attaches a new component of that type and then reads its fields.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/App.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Current() { return App::Current().Service<ComponentRegistry>(); }

Component* ComponentRegistry::Create(const std::string& type, Node& node, FieldReader& fields) const {
  auto it = entries_.find(type);
  if (it == entries_.end()) return nullptr;
  // Awake can run inside add unless a BuildScope is alive, and so before the fields are read.
  Component& c = it->second.add(node);
  if (it->second.read) it->second.read(c, fields);
  return &c;
}

}  // namespace engine

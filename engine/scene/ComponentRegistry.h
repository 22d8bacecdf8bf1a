#pragma once
// The component types that editor data may name: a type name maps to a factory and a reader of
// the type's fields.
#include "engine/scene/FieldReader.h"
#include "engine/scene/Node.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class ComponentRegistry {
 public:
  static ComponentRegistry& Current();

  // T must be default-constructible. Registering a name again replaces it.
  template <typename T>
  void Register(const std::string& type, std::function<void(T&, FieldReader&)> read = nullptr) {
    Entry entry;
    entry.add = [](Node& node) -> Component& { return node.AddComponent<T>(); };
    if (read) entry.read = [read = std::move(read)](Component& c, FieldReader& f) { read(static_cast<T&>(c), f); };
    entries_[type] = std::move(entry);
  }
  bool Has(const std::string& type) const { return entries_.count(type) > 0; }

  // Adds a component of the named type to `node` and reads its fields; null for an unknown type.
  Component* Create(const std::string& type, Node& node, FieldReader& fields) const;

 private:
  struct Entry {
    std::function<Component&(Node&)> add;
    std::function<void(Component&, FieldReader&)> read;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine

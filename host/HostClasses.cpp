/*
 * Owns the host classes by name as a service of the App; what FindClass answers is a borrowed
 * pointer.
 */
#include "host/HostClasses.h"

#include "engine/core/App.h"

namespace host {

HostClasses& HostClasses::Install(engine::App& app) {
  if (HostClasses* installed = app.FindService<HostClasses>()) return *installed;
  return app.AddService(std::make_unique<HostClasses>());
}

HostClasses* HostClasses::Find() {
  return engine::App::FindCurrent<HostClasses>();
}

HostClass& HostClasses::Register(const std::string& name) {
  auto& slot = classes_[name];
  // Registering a name again destroys the class held before, so pointers and references to that
  // one must not be kept.
  slot = std::make_unique<HostClass>(name);
  return *slot;
}

const HostClass* HostClasses::FindClass(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

}  // namespace host

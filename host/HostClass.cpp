/*
 * Keeps a host class's static methods as callables by name and turns a missing method, or a null
 * answer, into a HostError, so callers get a reference they need not test.
 */
#include "host/HostClass.h"

namespace host {

void HostClass::AddStaticObjectMethod(const std::string& method, StaticObjectMethod answer) {
  statics_[method] = std::move(answer);
}

HostObject& HostClass::CallStaticObjectMethod(const std::string& method) const {
  auto it = statics_.find(method);
  if (it == statics_.end()) throw HostError("the host class " + name_ + " has no static method " + method);
  HostObject* object = it->second();
  if (!object) throw HostError("the host class " + name_ + "'s " + method + " answered no object");
  return *object;
}

}  // namespace host

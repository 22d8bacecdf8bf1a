#pragma once
// A host class found by its name: the static methods that answer one of its objects (a phone
// host's "getInstance"). See HostObject for how a JNI backend stands behind it.
#include "host/HostObject.h"

#include <functional>
#include <map>
#include <string>

namespace host {

class HostClass {
 public:
  using StaticObjectMethod = std::function<HostObject*()>;

  explicit HostClass(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  void AddStaticObjectMethod(const std::string& method, StaticObjectMethod answer);
  // The object the static method answers; throws HostError when the class has no such method or
  // it answers no object.
  HostObject& CallStaticObjectMethod(const std::string& method) const;

 private:
  std::string name_;
  std::map<std::string, StaticObjectMethod> statics_;
};

}  // namespace host

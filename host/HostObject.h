#pragma once
// An object of the host that takes named calls: on a phone, the Java object a host class's static
// "getInstance" answers. The interface is shaped so that a JNI backend can stand behind it:
// - HostClasses::FindClass(name): JNIEnv::FindClass with the dots of the name as slashes, kept as
//   a global reference;
// - HostClass::CallStaticObjectMethod("getInstance"): GetStaticMethodID(cls, "getInstance",
//   "()L<class>;") and CallStaticObjectMethod, the object kept as a global reference;
// - HostObject::Call(method, args, result): GetMethodID with the signature built from the
//   arguments' kinds (String "Ljava/lang/String;", int "I", boolean "Z") and the result ("V",
//   "Ljava/lang/String;", "Z"), then CallVoidMethod, CallObjectMethod (the jstring read as UTF-8)
//   or CallBooleanMethod. A method GetMethodID does not find, or a Java exception pending after
//   the call (ExceptionCheck, then ExceptionClear), becomes a HostError;
// - messages in: the Java side calls one native method (receiver, method, text), on any thread,
//   which hands them to HostMessages::Send; the frame loop delivers them on the main thread at the
//   start of the next frame.
// Calls go out from the main thread only (a JNI backend attaches it to the VM once).
#include "host/HostValue.h"

#include <string>

namespace host {

class HostObject {
 public:
  virtual ~HostObject() = default;

  // Throws HostError when the object has no `method` taking these arguments and answering
  // `result`, or when the host fails inside it.
  virtual HostAnswer Call(const std::string& method, const HostArgs& args, HostResult result) = 0;

  void CallVoid(const std::string& method, const HostArgs& args = {});
  std::string CallText(const std::string& method, const HostArgs& args = {});
  bool CallTruth(const std::string& method, const HostArgs& args = {});
};

}  // namespace host

/*
 * Typed wrappers over the virtual Call: each asks for one kind of result and checks the answer
 * against it before unpacking, so an answer of the wrong kind surfaces as a HostError and not as
 * std::bad_variant_access.
 */
#include "host/HostObject.h"

namespace host {

void HostObject::CallVoid(const std::string& method, const HostArgs& args) {
  CheckAnswer(method, Call(method, args, HostResult::Void), HostResult::Void);
}

std::string HostObject::CallText(const std::string& method, const HostArgs& args) {
  HostAnswer answer = Call(method, args, HostResult::Text);
  CheckAnswer(method, answer, HostResult::Text);
  return std::get<std::string>(std::move(answer));
}

bool HostObject::CallTruth(const std::string& method, const HostArgs& args) {
  const HostAnswer answer = Call(method, args, HostResult::Truth);
  CheckAnswer(method, answer, HostResult::Truth);
  return std::get<bool>(answer);
}

}  // namespace host

/*
 * Turns calls into text, for records and error messages, and checks that an answer's kind is the
 * one asked for. The helpers tell the variants' alternatives apart by type, so a kind added to
 * HostArg or HostResult needs a branch in them too.
 */
#include "host/HostValue.h"

namespace host {
namespace {

std::string Text(const HostArg& arg) {
  if (const auto* text = std::get_if<std::string>(&arg)) return *text;
  if (const auto* number = std::get_if<std::int32_t>(&arg)) return std::to_string(*number);
  // Whatever is neither text nor number is taken to be a bool; another alternative in HostArg
  // would make this get throw.
  return std::get<bool>(arg) ? "true" : "false";
}

const char* KindName(const HostArg& arg) {
  if (std::holds_alternative<std::string>(arg)) return "String";
  return std::holds_alternative<std::int32_t>(arg) ? "int" : "boolean";
}

const char* ResultName(HostResult result) {
  switch (result) {
    case HostResult::Void: return "void";
    case HostResult::Text: return "String";
    case HostResult::Truth: return "boolean";
  }
  // Reached just for a value outside the enum, since each enumerator returns above.
  return "";
}

}  // namespace

std::string DescribeCall(const std::string& method, const HostArgs& args) {
  std::string out = method;
  for (const HostArg& arg : args) {
    // Vibrate with the number 250 becomes "Vibrate:250". Colons inside a text are not escaped, so
    // the result cannot be split back into arguments reliably.
    out += ':';
    out += Text(arg);
  }
  return out;
}

std::string Signature(const std::string& method, const HostArgs& args, HostResult result) {
  std::string out = method + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    out += KindName(args[i]);
  }
  return out + "): " + ResultName(result);
}

void CheckAnswer(const std::string& method, const HostAnswer& answer, HostResult result) {
  // The match is strict: an empty string fits Text but not Void, which takes std::monostate alone.
  const bool fits = (result == HostResult::Void && std::holds_alternative<std::monostate>(answer)) ||
                    (result == HostResult::Text && std::holds_alternative<std::string>(answer)) ||
                    (result == HostResult::Truth && std::holds_alternative<bool>(answer));
  if (!fits) throw HostError("the host's " + method + " answered no " + ResultName(result));
}

}  // namespace host

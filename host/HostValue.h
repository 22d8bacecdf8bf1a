#pragma once
// What travels between the game and a host object: arguments are texts, 32-bit integers and truth
// values (a phone host's String, int and boolean), and a call answers nothing, a text or a truth
// value. A call the host cannot take is a HostError.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace host {

using HostArg = std::variant<std::string, std::int32_t, bool>;
using HostArgs = std::vector<HostArg>;
enum class HostResult { Void, Text, Truth };
using HostAnswer = std::variant<std::monostate, std::string, bool>;

// No such class or method (by name, argument kinds and result), or the host failed inside it.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Method", or "Method:arg" with every argument after a colon (truth values as true and false).
std::string DescribeCall(const std::string& method, const HostArgs& args);
// "Method(String, int): boolean", as a host declares the method.
std::string Signature(const std::string& method, const HostArgs& args, HostResult result);
// The answer of a call that asked for `result`; throws HostError for an answer of another kind.
void CheckAnswer(const std::string& method, const HostAnswer& answer, HostResult result);

}  // namespace host

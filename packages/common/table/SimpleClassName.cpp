/*
 * Demangles a type's name and keeps what follows the last "::"; if demangling fails, the raw name
 * is cut the same way.
 */
#include "packages/common/table/SimpleClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Common {

std::string SimpleClassName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, so std::free must release it.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const std::size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Common

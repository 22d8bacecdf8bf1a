#pragma once
// A value of an enumeration that a package does not know (an ad placement), passed with its
// enumerator's name: wherever the value becomes text, the text is that name.
#include <cstdint>
#include <string>
#include <type_traits>

namespace Common {

struct EnumValue {
  std::string name;
  std::int32_t value = 0;
};

// The value of an enumeration whose ToString (found beside it) names its enumerators.
template <typename E>
  requires std::is_enum_v<E>
EnumValue ToEnumValue(E value) {
  return {std::string(ToString(value)), static_cast<std::int32_t>(value)};
}

}  // namespace Common

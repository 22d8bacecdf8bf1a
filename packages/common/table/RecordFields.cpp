/*
 * Converts single JSON values to the basic field types without coercing: a value of another kind
 * returns false and leaves `out` untouched.
 */
#include "packages/common/table/RecordFields.h"

#include <limits>

namespace Common {

bool ReadValue(const nlohmann::json& j, std::int32_t& out) {
  // Tested first because reading a huge unsigned value as int64 would wrap: 18446744073709551615
  // would pass the range check as -1.
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
    out = static_cast<std::int32_t>(v);
    return true;
  }
  if (!j.is_number_integer()) return false;
  const auto v = j.get<std::int64_t>();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

bool ReadValue(const nlohmann::json& j, double& out) {
  // Whole numbers pass too: 3 reads as 3.0.
  if (!j.is_number()) return false;
  out = j.get<double>();
  return true;
}

bool ReadValue(const nlohmann::json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

bool ReadValue(const nlohmann::json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get_ref<const std::string&>();
  return true;
}

}  // namespace Common

#pragma once
// Numbers as the "0.##" pattern writes them: at most two decimals, rounded half away from zero
// on the number's shortest decimal form, with trailing zeros and a bare point dropped
// (2.5 -> "2.5", 3 -> "3", 1.005 -> "1.01", -0.001 -> "0").
#include <string>

namespace Common {

class DecimalText {
 public:
  static std::string Format(float value);
};

}  // namespace Common

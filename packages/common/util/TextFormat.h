#pragma once
// Texts with numbered placeholders: "{0}", "{1}", ... take the arguments in order. A text whose
// placeholders do not fit the arguments is answered as it stands.
#include <string>
#include <string_view>
#include <vector>

namespace Common {

class TextFormat {
 public:
  static std::string Format(std::string_view text, const std::vector<std::string>& args);
};

}  // namespace Common

#pragma once
// The XOR scrambler of table and level texts: each UTF-16 unit is XORed with the key unit at the
// same position modulo the key length. It is its own inverse, and with keys of ASCII letters it
// only touches the low seven bits, so a valid text stays valid.
#include <string>
#include <string_view>

namespace Common {

class TextScrambler {
 public:
  static std::u16string Scramble(std::u16string_view text, std::u16string_view key);
  // UTF-8 in and out. Text that is not valid UTF-8 gives an empty result and a logged error.
  static std::string ScrambleUtf8(std::string_view text, std::string_view key);

  static std::u16string ToUtf16(std::string_view utf8);
  static std::string ToUtf8(std::u16string_view utf16);
};

}  // namespace Common

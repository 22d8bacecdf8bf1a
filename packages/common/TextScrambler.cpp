/*
 * Scrambles text by XORing its UTF-16 units with a repeating key, so a second pass with the same
 * key restores it. The UTF-8 form converts both inputs, scrambles and converts back.
 */
#include "packages/common/TextScrambler.h"

#include "engine/core/Log.h"

#include <utf8.h>

namespace Common {

std::u16string TextScrambler::Scramble(std::u16string_view text, std::u16string_view key) {
  std::u16string out(text);
  if (key.empty()) return out;
  // The key wraps round: with a key of 3 units, unit 4 meets key unit 1.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char16_t>(out[i] ^ key[i % key.size()]);
  return out;
}

std::string TextScrambler::ScrambleUtf8(std::string_view text, std::string_view key) {
  return ToUtf8(Scramble(ToUtf16(text), ToUtf16(key)));
}

std::u16string TextScrambler::ToUtf16(std::string_view utf8) {
  std::u16string out;
  try {
    utf8::utf8to16(utf8.begin(), utf8.end(), std::back_inserter(out));
  } catch (const utf8::exception& e) {
    engine::Log::Error("text is not valid UTF-8: {0}", e.what());
    // Drops the part converted before the error, so bad input gives an empty result.
    out.clear();
  }
  return out;
}

std::string TextScrambler::ToUtf8(std::u16string_view utf16) {
  std::string out;
  try {
    utf8::utf16to8(utf16.begin(), utf16.end(), std::back_inserter(out));
  } catch (const utf8::exception& e) {
    engine::Log::Error("text is not valid UTF-16: {0}", e.what());
    out.clear();
  }
  return out;
}

}  // namespace Common

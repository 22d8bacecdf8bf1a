#include "packages/common/util/TextScrambler.h"

#include "engine/core/Log.h"

#include <utf8.h>

#include <algorithm>

namespace Common {

std::u16string TextScrambler::Scramble(std::u16string_view text, std::u16string_view key) {
  std::u16string out(text);
  if (key.empty()) return out;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char16_t>(out[i] ^ key[i % key.size()]);
  return out;
}

std::string TextScrambler::ScrambleUtf8(std::string_view text, std::string_view key) {
  const std::u16string units = ToUtf16(key);
  const bool asciiKey = std::all_of(units.begin(), units.end(), [](char16_t k) { return k < 0x80; });
  if (units.empty() || !asciiKey) return ToUtf8(Scramble(ToUtf16(text), units));
  // An ASCII key changes only the low seven bits of a unit, so every character keeps the length
  // of its UTF-8 form: ASCII bytes are scrambled in place and only the others are decoded.
  const std::string letters(units.begin(), units.end());
  std::string out(text);
  std::size_t k = 0;
  auto next = [&] {
    const auto unit = static_cast<char32_t>(letters[k]);
    if (++k == letters.size()) k = 0;
    return unit;
  };
  char* at = out.data();
  char* const end = at + out.size();
  try {
    while (at != end) {
      for (; at != end && static_cast<unsigned char>(*at) < 0x80; ++at) {
        *at = static_cast<char>(*at ^ letters[k]);
        if (++k == letters.size()) k = 0;
      }
      if (at == end) break;
      char* from = at;
      char32_t cp = utf8::next(at, end);
      if (cp < 0x10000) {
        cp ^= next();
      } else {
        const char32_t high = (0xD800 + ((cp - 0x10000) >> 10)) ^ next();
        const char32_t low = (0xDC00 + ((cp - 0x10000) & 0x3FF)) ^ next();
        cp = 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
      }
      utf8::append(cp, from);  // the same length as the character it replaces
    }
  } catch (const utf8::exception& e) {
    engine::Log::Error("text is not valid UTF-8: {0}", e.what());
    out.clear();
  }
  return out;
}

std::u16string TextScrambler::ToUtf16(std::string_view utf8) {
  std::u16string out;
  try {
    utf8::utf8to16(utf8.begin(), utf8.end(), std::back_inserter(out));
  } catch (const utf8::exception& e) {
    engine::Log::Error("text is not valid UTF-8: {0}", e.what());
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

/*
 * Decoding repairs the bytes first and then converts them without checks, while encoding puts the
 * same replacement character in place of unusable code points.
 */
#include "engine/text/Utf8Text.h"

#include <utf8.h>

#include <iterator>

namespace engine::text {

std::u32string DecodeUtf8(std::string_view utf8) {
  std::string valid;
  valid.reserve(utf8.size());
  utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid), kReplacementCharacter);
  std::u32string out;
  out.reserve(valid.size());
  // The unchecked conversion does no validation, so it depends on the replacement pass having run
  // first.
  utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
  return out;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  const bool valid = codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
  utf8::unchecked::append(valid ? codePoint : kReplacementCharacter, std::back_inserter(out));
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace engine::text

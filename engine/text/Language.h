#pragma once
// What a language tag ("ja", "zh-Hant", "zh-CN", "ar", "fa", ...) tells the text system: the CJK
// face to draw ideographs with and whether paragraphs read right to left. Other or empty tags
// leave the direction to the text itself and the CJK face to what the text holds.
#include "engine/text/FontFace.h"

#include <optional>
#include <string_view>

namespace engine::text {

struct LanguageHint {
  std::optional<Face> cjk;
  bool rightToLeft = false;
};

LanguageHint ParseLanguage(std::string_view tag);

// The tag's CJK face; without one, Japanese for text with kana, Korean for text with Hangul,
// else Simplified Chinese.
Face CjkFace(const LanguageHint& hint, std::u32string_view text);

}  // namespace engine::text

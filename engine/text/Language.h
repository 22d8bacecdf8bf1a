#pragma once
// What a language tag ("ja", "zh-Hant", "zh-CN", "ar", "fa", ...) tells the text system: the CJK
// face to draw ideographs with and whether paragraphs read right to left. Unknown or empty tags
// give Simplified Chinese ideographs and the direction of the text itself.
#include "engine/text/FontFace.h"

#include <string_view>

namespace engine::text {

struct LanguageHint {
  Face cjk = Face::CjkSc;
  bool rightToLeft = false;
};

LanguageHint ParseLanguage(std::string_view tag);

}  // namespace engine::text

/*
 * Reads a language tag into a CJK face and a base direction, and chooses a CJK face from the text
 * itself when the tag names none. ParseLanguage first lowers the case and turns underscores into
 * hyphens, which the comparisons after it rely on.
 */
#include "engine/text/Language.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine::text {
namespace {

bool HasSubtag(const std::string& tag, std::string_view subtag) {
  std::size_t start = 0;
  // After the last subtag `start` passes the tag's size and ends the loop: for "zh-tw" it goes 0,
  // 3, 6.
  while (start <= tag.size()) {
    const std::size_t end = std::min(tag.find('-', start), tag.size());
    if (std::string_view(tag).substr(start, end - start) == subtag) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

LanguageHint ParseLanguage(std::string_view tag) {
  std::string t(tag);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return c == '_' ? '-' : std::tolower(c); });
  const std::string_view primary = std::string_view(t).substr(0, t.find('-'));
  LanguageHint hint;
  if (primary == "ja") hint.cjk = Face::CjkJp;
  if (primary == "ko") hint.cjk = Face::CjkKr;
  if (primary == "zh") {
    const bool traditional = HasSubtag(t, "hant") || HasSubtag(t, "tw") || HasSubtag(t, "hk") || HasSubtag(t, "mo");
    hint.cjk = traditional ? Face::CjkTc : Face::CjkSc;
  }
  hint.rightToLeft = primary == "ar" || primary == "fa" || primary == "ur" || primary == "he" || primary == "ps";
  return hint;
}

Face CjkFace(const LanguageHint& hint, std::u32string_view text) {
  if (hint.cjk) return *hint.cjk;
  auto has = [&](char32_t first, char32_t last) {
    return std::any_of(text.begin(), text.end(), [&](char32_t c) { return c >= first && c <= last; });
  };
  // Kana is tested before Hangul, so text holding both gets the Japanese face.
  if (has(0x3040, 0x30FF)) return Face::CjkJp;
  if (has(0xAC00, 0xD7AF)) return Face::CjkKr;
  return Face::CjkSc;
}

}  // namespace engine::text

/*
 * Marks where a line may start by looking at the characters on either side of each position. The
 * tests run in a fixed order and the first that applies decides: joined characters and closing
 * punctuation refuse a break, then spaces allow one, then opening brackets refuse, then CJK and
 * hyphens allow.
 */
#include "engine/text/LineBreaks.h"

#include "engine/text/Script.h"


namespace engine::text {
namespace {

constexpr std::u32string_view kNoBreakBefore =
    U")]}>,.:;!?%\u00BB\u2019\u201D\u2026\u2025\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F\uFF09\u300D\u300F"
    U"\u3011\u3009\u300B\u3015\uFF5D\u3017\u3019\u301B\u30FC\u3005\u303B\u309D\u309E\u30FD\u30FE\u30FB\u301C"
    U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
    U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u0964\u0965\u060C\u061B\u061F";
constexpr std::u32string_view kNoBreakAfter =
    U"([{<\u00AB\u2018\u201C\uFF08\u300C\u300E\u3010\u3008\u300A\u3014\uFF5B\u3016\u3018\u301A";
// No-break space, narrow and figure spaces, word joiner and zero-width no-break space.
constexpr std::u32string_view kGlue = U"\u00A0\u2007\u202F\u2060\uFEFF";

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

bool IsLetterOrDigit(char32_t c) {
  const Script s = ScriptOf(c);
  return (s != Script::Common && s != Script::Inherited) || (c >= '0' && c <= '9');
}

bool Joins(char32_t c) { return ScriptOf(c) == Script::Inherited || In(kGlue, c); }

}  // namespace

// U+2007 is left out of the range because it is one of the glue characters, which forbid a break.
bool IsBreakingSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A && c != 0x2007); }

std::vector<bool> LineBreakOpportunities(std::u32string_view p) {
  std::vector<bool> out(p.size(), false);
  for (std::size_t i = 1; i < p.size(); ++i) {
    const char32_t before = p[i - 1];
    const char32_t here = p[i];
    // Closing punctuation stays on its line even after a space ("terminé !").
    if (Joins(here) || Joins(before) || IsBreakingSpace(here) || In(kNoBreakBefore, here)) continue;
    // Only the position after the last space of a group gets here: in "a  b" that is index 3,
    // since the second space was refused above.
    if (IsBreakingSpace(before) || before == 0x200B) {
      out[i] = true;
      continue;
    }
    if (In(kNoBreakAfter, before)) continue;
    if (IsCjkBreakable(before) || IsCjkBreakable(here)) {
      out[i] = true;
      continue;
    }
    const bool hyphen = before == '-' || before == 0x2010;
    // "well-known" may break before the 'k', at index 5. "2020-21" stays whole because a digit
    // follows, and " -x" because no letter or digit precedes the hyphen.
    if (hyphen && i >= 2 && IsLetterOrDigit(p[i - 2]) && IsLetterOrDigit(here) && !(here >= '0' && here <= '9'))
      out[i] = true;
  }
  return out;
}

}  // namespace engine::text

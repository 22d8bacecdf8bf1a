/*
 * Sorts code points into scripts by binary search over a table of ranges, and names each script's
 * tag for shaping. Kana, Hangul and ideographs share the one Cjk script, while marks such as
 * U+0300 and the joiners U+200C and U+200D are Inherited, which lets callers attach them to the
 * character before. IsCjkBreakable serves line breaking with ranges of its own and does not
 * consult the table.
 */
#include "engine/text/Script.h"

#include <algorithm>
#include <array>

namespace engine::text {
namespace {

// Both ends are inclusive, so a single code point has `first` equal to `last`.
struct Range {
  char32_t first, last;
  Script script;
};

// Sorted, not overlapping; code points in no range are Common.
constexpr std::array kRanges{
    Range{0x0041, 0x005A, Script::Latin},      Range{0x0061, 0x007A, Script::Latin},
    Range{0x00AA, 0x00AA, Script::Latin},      Range{0x00BA, 0x00BA, Script::Latin},
    Range{0x00C0, 0x00D6, Script::Latin},      Range{0x00D8, 0x00F6, Script::Latin},
    Range{0x00F8, 0x024F, Script::Latin},      Range{0x0250, 0x02AF, Script::Latin},
    Range{0x0300, 0x036F, Script::Inherited},  Range{0x0370, 0x03FF, Script::Greek},
    Range{0x0400, 0x052F, Script::Cyrillic},   Range{0x0600, 0x06FF, Script::Arabic},
    Range{0x0750, 0x077F, Script::Arabic},     Range{0x08A0, 0x08FF, Script::Arabic},
    Range{0x0900, 0x097F, Script::Devanagari}, Range{0x1100, 0x11FF, Script::Cjk},
    Range{0x1AB0, 0x1AFF, Script::Inherited},  Range{0x1C80, 0x1C8F, Script::Cyrillic},
    Range{0x1CD0, 0x1CFF, Script::Devanagari}, Range{0x1DC0, 0x1DFF, Script::Inherited},
    Range{0x1E00, 0x1EFF, Script::Latin},      Range{0x1F00, 0x1FFF, Script::Greek},
    Range{0x200C, 0x200D, Script::Inherited},  Range{0x20D0, 0x20FF, Script::Inherited},
    Range{0x2C60, 0x2C7F, Script::Latin},      Range{0x2DE0, 0x2DFF, Script::Cyrillic},
    Range{0x2E80, 0x2FDF, Script::Cjk},        Range{0x2FF0, 0x303F, Script::Cjk},
    Range{0x3040, 0x30FF, Script::Cjk},        Range{0x3100, 0x312F, Script::Cjk},
    Range{0x3130, 0x318F, Script::Cjk},        Range{0x3190, 0x31FF, Script::Cjk},
    Range{0x3200, 0x4DBF, Script::Cjk},        Range{0x4E00, 0x9FFF, Script::Cjk},
    Range{0xA640, 0xA69F, Script::Cyrillic},   Range{0xA720, 0xA7FF, Script::Latin},
    Range{0xA8E0, 0xA8FF, Script::Devanagari}, Range{0xAC00, 0xD7AF, Script::Cjk},
    Range{0xF900, 0xFAFF, Script::Cjk},        Range{0xFB50, 0xFDFF, Script::Arabic},
    Range{0xFE00, 0xFE0F, Script::Inherited},  Range{0xFE20, 0xFE2F, Script::Inherited},
    Range{0xFE30, 0xFE4F, Script::Cjk},        Range{0xFE70, 0xFEFF, Script::Arabic},
    Range{0xFF00, 0xFFEF, Script::Cjk},        Range{0x20000, 0x3FFFF, Script::Cjk},
    Range{0xE0100, 0xE01EF, Script::Inherited},
};

// Stops the build when a range ends before its predecessor begins, since the search in ScriptOf
// depends on ascending order.
static_assert(std::is_sorted(kRanges.begin(), kRanges.end(),
                             [](const Range& a, const Range& b) { return a.last < b.first; }));

}  // namespace

Script ScriptOf(char32_t c) {
  // Setting bit 0x20 folds capitals onto small letters, so one test covers both: 'A' (0x41)
  // becomes 0x61, while '[' (0x5B) becomes 0x7B, past 'z', and is Common.
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z' ? Script::Latin : Script::Common;
  // Finds the first range that starts after `c`; the one before it is the only candidate. For
  // U+00D7 that is U+00C0 to U+00D6, which ends too early, so the answer is Common.
  auto it = std::upper_bound(kRanges.begin(), kRanges.end(), c, [](char32_t v, const Range& r) { return v < r.first; });
  if (it == kRanges.begin()) return Script::Common;
  --it;
  return c <= it->last ? it->script : Script::Common;
}

std::string_view ScriptTag(Script script) {
  switch (script) {
    case Script::Greek: return "Grek";
    case Script::Cyrillic: return "Cyrl";
    case Script::Arabic: return "Arab";
    case Script::Devanagari: return "Deva";
    case Script::Cjk: return "Hani";
    // Latin ends up here, and so do Common and Inherited, which have no tag of their own.
    default: return "Latn";
  }
}

// Hangul syllables (U+AC00 to U+D7AF) are Cjk in the table but absent here, so Korean words are
// not broken between syllables and wrap at spaces.
bool IsCjkBreakable(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace engine::text

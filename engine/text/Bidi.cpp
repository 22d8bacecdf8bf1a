#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace engine::text {
namespace {

FriBidiParType ParType(BaseDirection base) {
  switch (base) {
    case BaseDirection::LeftToRight: return FRIBIDI_PAR_LTR;
    case BaseDirection::RightToLeft: return FRIBIDI_PAR_RTL;
    default: return FRIBIDI_PAR_WLTR;
  }
}

// A currency sign or a percent sign beside digits belongs to the number: "$10" reads as written
// inside Arabic too, where the rules would otherwise part the sign from digits that follow
// Arabic letters (they count as Arabic numbers, which take no sign).
void JoinSignsToNumbers(std::vector<std::uint32_t>& types) {
  const auto join = [](auto begin, auto end) {
    bool afterNumber = false;
    for (auto it = begin; it != end; ++it) {
      if (*it == FRIBIDI_TYPE_EN) afterNumber = true;
      else if (*it == FRIBIDI_TYPE_ET && afterNumber) *it = FRIBIDI_TYPE_EN;
      else afterNumber = false;
    }
  };
  join(types.begin(), types.end());
  join(types.rbegin(), types.rend());
}

}  // namespace

BidiParagraph::BidiParagraph(std::u32string_view paragraph, BaseDirection base)
    : types_(paragraph.size()), levels_(paragraph.size(), 0) {
  static_assert(sizeof(FriBidiChar) == sizeof(char32_t) && sizeof(FriBidiCharType) == sizeof(std::uint32_t) &&
                sizeof(FriBidiLevel) == sizeof(std::uint8_t));
  const auto len = static_cast<FriBidiStrIndex>(paragraph.size());
  const auto* chars = reinterpret_cast<const FriBidiChar*>(paragraph.data());
  FriBidiParType dir = ParType(base);
  if (len == 0) {
    rtl_ = base == BaseDirection::RightToLeft;
    return;
  }
  auto* types = reinterpret_cast<FriBidiCharType*>(types_.data());
  fribidi_get_bidi_types(chars, len, types);
  JoinSignsToNumbers(types_);
  std::vector<FriBidiBracketType> brackets(paragraph.size());
  fribidi_get_bracket_types(chars, len, types, brackets.data());
  auto* levels = reinterpret_cast<FriBidiLevel*>(levels_.data());
  if (fribidi_get_par_embedding_levels_ex(types, brackets.data(), len, &dir, levels) == 0) {
    std::fill(levels_.begin(), levels_.end(), 0);
    dir = FRIBIDI_PAR_LTR;
  }
  rtl_ = FRIBIDI_IS_RTL(dir);
  // A right-to-left paragraph without a single letter is an amount or a score ("$5/$50", "12/17"):
  // it reads left to right as written, as one embedded run, and keeps its paragraph's alignment.
  if (rtl_ && std::none_of(types_.begin(), types_.end(), [](std::uint32_t t) { return FRIBIDI_IS_LETTER(t); }))
    std::fill(levels_.begin(), levels_.end(), 2);
  reorder_ = std::any_of(levels_.begin(), levels_.end(), [](std::uint8_t level) { return level != 0; });
}

BidiParagraph::LineOrder BidiParagraph::LineVisualOrder(int begin, int end) const {
  LineOrder out;
  // A copy, since fribidi changes the levels of spaces at the line's end and levels_ must stay fit
  // for other lines.
  out.levels.assign(levels_.begin() + begin, levels_.begin() + end);
  std::vector<FriBidiStrIndex> map(end - begin);
  // fribidi permutes this map in place: for letters with levels 0 0 1 1 in a left-to-right
  // paragraph, 0 1 2 3 becomes 0 1 3 2.
  std::iota(map.begin(), map.end(), 0);
  const bool reordered =
      end > begin &&
      fribidi_reorder_line(0, reinterpret_cast<const FriBidiCharType*>(types_.data()) + begin, end - begin, 0,
                           rtl_ ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR, reinterpret_cast<FriBidiLevel*>(out.levels.data()),
                           nullptr, map.data()) != 0;
  // fribidi fails only when out of memory; the logical order is then the best there is.
  if (!reordered) std::iota(map.begin(), map.end(), 0);
  out.visual.assign(map.begin(), map.end());
  return out;
}

}  // namespace engine::text

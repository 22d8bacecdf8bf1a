/*
 * Answers questions about a finished layout from its lines and character boxes: where a caret
 * stands, what a range of characters covers and how far the text extends. Nothing is measured
 * again and the layout stays unchanged.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine::text {

TextLayout::Caret TextLayout::CaretAt(int index) const {
  if (chars.empty()) {
    const TextLine& line = lines.front();
    return {line.rightToLeft ? line.left + line.width : line.left, 0};
  }
  if (index >= static_cast<int>(chars.size())) {
    const CharBox& last = chars.back();
    return {last.rightToLeft ? last.left : last.right, last.line};
  }
  const CharBox& c = chars[std::max(0, index)];
  // The caret stands on the side where reading enters the character: for one that spans 10 to 18,
  // at 10 left to right and at 18 right to left.
  return {c.rightToLeft ? c.right : c.left, c.line};
}

std::vector<LineSpan> TextLayout::RangeSpans(int first, int count) const {
  std::vector<LineSpan> out;
  const int end = std::min(static_cast<int>(chars.size()), first + count);
  for (int i = std::max(0, first); i < end; ++i) {
    const CharBox& c = chars[i];
    if (out.empty() || out.back().line != c.line) {
      out.push_back({c.line, c.left, c.right});
      continue;
    }
    out.back().left = std::min(out.back().left, c.left);
    out.back().right = std::max(out.back().right, c.right);
  }
  return out;
}

TextRect TextLayout::Bounds() const {
  float left = lines.front().left;
  float right = left + lines.front().width;
  for (const TextLine& l : lines) {
    left = std::min(left, l.left);
    right = std::max(right, l.left + l.width);
  }
  const TextLine& last = lines.back();
  return {left, lines.front().top, right - left, last.top + last.height - lines.front().top};
}

}  // namespace engine::text

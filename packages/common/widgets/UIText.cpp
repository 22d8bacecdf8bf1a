/*
 * Paints the label and then, if asked, one bar per laid-out line over it. Positions come from the
 * layout's carets and baselines, divided by the painter's scale to match the rectangle's units.
 * Each line's bar is built in the shared corner array and painted before the next line overwrites
 * it.
 */
#include "packages/common/widgets/UIText.h"

#include "engine/text/TextLayout.h"
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

void UIText::Paint(engine::ui::UiPainter& painter) const {
  Text::Paint(painter);
  const engine::text::TextLabel* label = Painted();
  if (!needUnderLine || !label || GetText().empty()) return;
  const engine::text::TextLayout& layout = label->layout;
  const engine::ui::UiRect& rect = painter.Where().rect;
  const float scale = painter.Scale();
  const float h = underLineWidth * fontSize;
  const engine::Color shown = Shown(lineColor, painter.Where());
  static constexpr std::array<engine::Vec2, 4> kSolid{};  // a bar of plain colour
  // The first non-zero advance of the label: what a line's bar reaches past its last character.
  float a = 0;
  const int lineCount = static_cast<int>(layout.lines.size());
  for (int i = 0; i < lineCount; ++i) {
    const engine::text::TextLine& line = layout.lines[static_cast<std::size_t>(i)];
    const int first = line.first;
    const int last = GetLineEndPosition(layout, i);
    // Layout baselines count down from the top edge while canvas y grows upwards, hence the
    // subtraction.
    const float baseline = rect.max.y - line.baseline / scale;
    engine::Vec2 start{};
    float longest = 0;
    for (int k = first; k <= last; ++k) {
      const engine::Vec2 p{rect.min.x + layout.CaretAt(k).x / scale, baseline};
      if (k == first) start = p;
      // Carets of a right-to-left line move leftwards, so the distance is taken without its sign.
      const float d = std::abs(p.x - start.x);
      longest = std::max(longest, d);
      if (a <= 0) a = d;
    }
    // On every line but the last, the final caret stands before the last character, so one advance
    // is added: carets at 0, 10, 20 give 20 + 10 = 30. The last line's caret already stands after
    // the text.
    const float length = i + 1 < lineCount ? longest + a : longest;
    // A right-to-left line runs from its start leftwards.
    const float from = line.rightToLeft ? start.x - length : start.x;
    m_TempVerts = {engine::Vec2{from, start.y + h}, engine::Vec2{from + length, start.y + h},
                   engine::Vec2{from + length, start.y}, engine::Vec2{from, start.y}};
    // With font size 40 and the default width and offset, the bar is 6 high and reaches from 5
    // below the baseline to 1 above it.
    for (engine::Vec2& v : m_TempVerts) v.y += underLineOffset;
    painter.Polygon(nullptr, m_TempVerts, kSolid, shown);
  }
}

int UIText::GetLineEndPosition(const engine::text::TextLayout& layout, int line) {
  const int next = std::max(line, 0) + 1;
  if (next < static_cast<int>(layout.lines.size())) return layout.lines[static_cast<std::size_t>(next)].first - 1;
  return static_cast<int>(layout.chars.size());
}

/*
 * Paints the caret bar of an input field from the field's caret position and the text's layout.
 * The bar lies in the caret node's own rectangle, and is drawn only while the field reports its
 * caret visible.
 */
#include "engine/ui/InputCaret.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

void InputCaret::Paint(UiPainter& painter) const {
  if (!field_.CaretVisible()) return;
  const auto layout = text_.Layout();
  const text::TextLayout::Caret caret = layout->CaretAt(field_.CaretPosition());
  const text::TextLine& line = layout->lines[static_cast<std::size_t>(caret.line)];
  const float scale = painter.Scale();
  const UiRect& rect = painter.Where().rect;
  // The layout is in pixels, the rectangle in canvas units: at scale 2, a caret at 30 stands 15
  // units from the left edge. Line tops are measured downwards.
  const float x = rect.min.x + caret.x / scale;
  const float top = rect.max.y - line.top / scale;
  const float half = field_.caretWidth * 0.5f;
  painter.Rect(nullptr, {{x - half, top - line.height / scale}, {x + half, top}}, UvRect{},
               Shown(field_.caretColor, painter.Where()));
}

}  // namespace engine::ui

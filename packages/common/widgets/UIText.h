#pragma once
// The game's plain label: a language key (the view writes the key's text into it) and an
// optional underline under every line, drawn from the label's own layout.
#include "engine/render/PolygonClipper.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace engine::text {
struct TextLayout;
}

class UIText : public engine::ui::Text {
 public:
  std::string key;
  bool needUnderLine = false;
  engine::Color lineColor;
  // The bar's thickness as a fraction of the font size, and its shift down from the baseline
  // (canvas units; negative is down).
  float underLineWidth = 0.15f;
  float underLineOffset = -5;

 protected:
  void Paint(engine::ui::UiPainter& painter) const override;

 private:
  // The last character index of a line: the next line's first less one, or for the last line
  // the count of characters (where the caret after the text stands).
  static int GetLineEndPosition(const engine::text::TextLayout& layout, int line);

  // The corners of the bar being drawn, reused for every line.
  mutable std::array<engine::Vec2, 4> m_TempVerts{};
};

/*
 * Turns a label's canvas-unit settings into a pixel-sized text style, which the text system lays
 * out or renders. Layout, PreferredHeight and Paint all build it through StyleFor, so measuring
 * and drawing agree on fonts, direction and alignment. Paint keeps the last rendered label and
 * redraws its texture until the text or the style changes.
 */
#include "engine/ui/Text.h"

#include "engine/ui/InterfaceLanguage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"

#include <cmath>

namespace engine::ui {
namespace {

// A mirrored label swaps its fixed sides; the paragraph's start is the right already in a
// right-to-left language.
text::HAlign Horizontal(TextAnchor a, bool keepSides, bool mirrored) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: return text::HAlign::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return mirrored ? text::HAlign::Left : text::HAlign::Right;
    default:
      // Start lets the paragraph's own direction pick the side, so mirroring must not swap it
      // again.
      if (!keepSides) return text::HAlign::Start;
      return mirrored ? text::HAlign::Right : text::HAlign::Left;
  }
}

text::VAlign Vertical(TextAnchor a) {
  switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight: return text::VAlign::Middle;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return text::VAlign::Bottom;
    default: return text::VAlign::Top;
  }
}

}  // namespace

void Text::SetInterfaceLanguage(std::string tag) { ui::InterfaceLanguage::Set(std::move(tag)); }
const std::string& Text::InterfaceLanguage() { return ui::InterfaceLanguage::Tag(); }

text::TextStyle Text::StyleFor(Vec2 box, float scale, bool mirrored) const {
  text::TextStyle style;
  // Sizes go to pixels here, so a new canvas scale gives a different style and Paint renders the
  // text afresh.
  style.size = fontSize * scale;
  // Opacity is applied when the texture is drawn, so fading a label lays nothing out again.
  style.color = {color.r, color.g, color.b, 1};
  style.bold = bold;
  style.align = Horizontal(alignment, keepSides, mirrored);
  style.valign = Vertical(alignment);
  style.wrap = wrap;
  style.lineSpacing = lineSpacing;
  if (bestFit) {
    style.bestFitMin = static_cast<int>(std::lround(minSize * scale));
    style.bestFitMax = static_cast<int>(std::lround(maxSize * scale));
  }
  style.language = language.empty() ? InterfaceLanguage() : language;
  // Stretched anchors can give a rectangle a negative size; the box is held at zero.
  style.box = {std::max(box.x * scale, 0.f), std::max(box.y * scale, 0.f)};
  return style;
}

std::shared_ptr<const text::TextLayout> Text::Layout() const {
  const auto placement = UiLayout::Find(GetNode());
  const Vec2 box = placement ? placement->rect.Size() : Vec2{};
  const bool mirrored = placement && placement->mirrored;
  return text::TextSystem::Get().Layout(text_, StyleFor(box, UiLayout::ScaleAbove(GetNode()), mirrored), GetMarkup());
}

float Text::PreferredHeight() const {
  const auto placement = UiLayout::Find(GetNode());
  const float scale = UiLayout::ScaleAbove(GetNode());
  text::TextStyle style = StyleFor(placement ? placement->rect.Size() : Vec2{}, scale, placement && placement->mirrored);
  // Height and best fit are cleared so that the result depends on the width and fontSize, not on
  // the rectangle's present height.
  style.box.y = 0;
  style.bestFitMin = style.bestFitMax = 0;
  const auto layout = text::TextSystem::Get().Layout(text_, style, GetMarkup());
  const text::TextLine& last = layout->lines.back();
  // The last line's bottom edge is in pixels; at scale 2, a bottom at 120 is 60 canvas units.
  return (last.top + last.height) / scale;
}

void Text::Paint(UiPainter& painter) const {
  // White, because the texture already holds the label's colour and tinting with it would apply it
  // twice; only the opacity is added here.
  const Color shown = Shown({1, 1, 1, color.a}, painter.Where());
  if (shown.a <= 0 || text_.empty()) return;
  const UiRect& rect = painter.Where().rect;
  const text::TextStyle style = StyleFor(rect.Size(), painter.Scale(), painter.Where().mirrored);
  // The markup is not compared, since it is fixed by the label's class. A tint or fade alters
  // neither text nor style and so keeps the texture.
  if (!painted_.label || painted_.text != text_ || !(painted_.style == style))
    painted_ = {text_, style, text::TextSystem::Get().Render(text_, style, GetMarkup())};
  const text::TextImage& image = painted_.label->image;
  if (!image.texture) return;
  const float scale = painter.Scale();
  // Image offsets are pixels running down from the top-left while canvas y runs up, hence the
  // subtraction: y 30 at scale 2 lands 15 units below the top edge.
  painter.Texture(*image.texture, {rect.min.x + image.x / scale, rect.max.y - image.y / scale}, shown);
}

}  // namespace engine::ui

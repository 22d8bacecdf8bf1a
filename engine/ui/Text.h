#pragma once
// A label: text laid out in the node's rectangle by the text system (every script, right to
// left, wrapping, best fit) at the screen's own pixel size, so it stays sharp at any scale. Sizes
// are canvas units. A label whose text, style and screen stay the same reuses its texture; its
// colour's opacity, the groups above and a control's tint cost nothing to change. Labels do not
// take the pointer unless `raycastTarget` is set.
#include "engine/text/TextSystem.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine::ui {

// Where the text sits in its rectangle. "Left" is the paragraph's start: the right in a
// right-to-left paragraph, as a localised screen expects. In a mirrored layout (see
// InterfaceLanguage) "Right", and "Left" with keepSides, swap sides with the rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  float fontSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool wrap = true;
  float lineSpacing = 1;
  // With `bestFit`, the largest size in [minSize, maxSize] at which the text fits the rectangle.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  // A language tag for the faces and the direction; empty follows the interface's language.
  std::string language;
  // Left and right anchors are the rectangle's own sides in either direction: a label beside an
  // icon that stays on its side of it in Arabic too (a mirrored layout moves both).
  bool keepSides = false;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // The text as laid out now (pixels of the screen, from the rectangle's top-left, y down).
  std::shared_ptr<const text::TextLayout> Layout() const;
  // The height the text needs at the rectangle's width, in canvas units.
  float PreferredHeight() const;

  // The language of labels that name none (the game's current language): InterfaceLanguage.
  static void SetInterfaceLanguage(std::string tag);
  static const std::string& InterfaceLanguage();

 protected:
  void Paint(UiPainter& painter) const override;
  virtual text::Markup GetMarkup() const { return text::Markup::Plain; }
  // The style of the label at a rectangle of `box` canvas units on a canvas of `scale`, laid out
  // mirrored or not.
  text::TextStyle StyleFor(Vec2 box, float scale, bool mirrored) const;
  // The label last painted, or null.
  const text::TextLabel* Painted() const { return painted_.label.get(); }

 private:
  std::string text_;
  struct Drawn {
    std::string text;
    text::TextStyle style;
    std::shared_ptr<const text::TextLabel> label;
  };
  mutable Drawn painted_;
};

// A label whose text may hold rich-text tags: <color=#RRGGBB>..</color>, <size=N>..</size>,
// <b>..</b>. Broken tags show as written.
class RichText : public Text {
 protected:
  text::Markup GetMarkup() const override { return text::Markup::Rich; }
};

}  // namespace engine::ui

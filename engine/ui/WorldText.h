#pragma once
// A rich-text label drawn in the scene at its node, among the sprites: `box` world units wide and
// high, centred on the node, sized in world units. It is laid out at the camera's pixel size of a
// world unit, so it stays sharp at any zoom; an unchanged label reuses its texture.
#include "engine/render/Drawable.h"
#include "engine/text/TextSystem.h"

#include <memory>
#include <string>

namespace engine::ui {

class WorldText : public render::Drawable {
 public:
  WorldText() : Drawable(Kind::World) {}

  float fontSize = 0.5f;  // world units per em
  Color color;
  Vec2 box{4, 1};  // 0 leaves that side unbounded
  text::HAlign align = text::HAlign::Center;
  text::VAlign valign = text::VAlign::Middle;
  bool wrap = true;
  int sortingOrder = 0;
  // A language tag; empty follows the interface's language.
  std::string language;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  int SortingOrder() const override { return sortingOrder; }
  void Draw(render::DrawContext& context) const override;

 private:
  std::string text_;
  mutable std::shared_ptr<const text::TextLabel> drawn_;  // kept while the frame's batches use it
};

}  // namespace engine::ui

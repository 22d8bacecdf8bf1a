#pragma once
// A rectangle of colour, or of a sprite tinted by the colour, filling the node's layout rectangle.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  render::SpritePtr sprite;

  void Draw(render::DrawContext& context) const override;
};

}  // namespace engine::ui

#pragma once
// A rectangle of colour, or of a sprite tinted by the colour, in the node's layout rectangle:
// - Simple: the sprite stretched over the rectangle (or fitted inside it, `preserveAspect`);
// - Sliced: nine-sliced by the sprite's border, so corners keep their size and the edges and the
//   centre stretch (a panel or a button of any size from one small picture);
// - Filled: only `fillAmount` (0..1) of it, cut horizontally (origin 0 left, 1 right),
//   vertically (0 bottom, 1 top) or radially about the centre (origin 0 bottom, 1 right, 2 top,
//   3 left; clockwise unless `fillClockwise` is off): progress bars and timers.
// In a mirrored layout (InterfaceLanguage) horizontal fills start from the other side and radial
// ones run the other way round from the mirrored origin, so a bar fills in the reading direction;
// the picture itself is drawn as it is unless `mirrorPicture` is set (an arrow, a bubble's tail).
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UvRect.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  render::SpritePtr sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool fillCenter = true;  // sliced: draw the centre too
  bool preserveAspect = false;
  // Sliced: sprite texels per canvas unit of the border, over the sprite's own (pixels per unit / 100).
  float pixelsPerUnitMultiplier = 1;
  // Drawn as its mirror image in a mirrored layout: for pictures that show a direction.
  bool mirrorPicture = false;

  // The fill origin and direction as laid out, mirrored or not.
  int FillOriginFor(bool mirrored) const;
  bool FillClockwiseFor(bool mirrored) const { return mirrored && fillMethod == FillMethod::Radial360 ? !fillClockwise : fillClockwise; }

 protected:
  void Paint(UiPainter& painter) const override;

 private:
  void PaintSliced(UiPainter& painter, const UiRect& rect, Color color) const;
  void PaintFilled(UiPainter& painter, const UiRect& rect, Color color) const;
  void PaintRadial(UiPainter& painter, const UiRect& rect, Color color, int origin, bool clockwise) const;
  // The sprite's texture coordinates at fraction `f` of its rectangle (0..1 from its lower-left).
  Vec2 UvAt(Vec2 f) const;
  UvRect Uv(Vec2 lowerLeft, Vec2 upperRight) const { return {UvAt(lowerLeft), UvAt(upperRight)}; }
};

}  // namespace engine::ui

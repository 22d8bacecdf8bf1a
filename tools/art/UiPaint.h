#pragma once
// The interface pictures' house style and the painting steps they share. Shapes are signed
// distances in pixels (negative inside, y down), and the light always comes from the top: raised
// pieces get a lighter top edge, a darker bottom edge, a gloss over their upper part, a darker lip
// under them and a soft shadow below, so that every button, plate and badge agrees.
#include "Canvas.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace art::ui {

using Shape = std::function<float(Vec)>;

// A colour family, lightest to darkest: the lit top, the body, the shaded bottom and the rim.
struct Tone {
  Rgba light, base, deep, rim;
};

extern const Tone kGreen;   // claim, cash, "on"
extern const Tone kBlue;    // neutral buttons and plates
extern const Tone kOrange;  // ads and bonuses, the title ribbon
extern const Tone kGrey;    // disabled, "off"
extern const Tone kRed;     // close, counts
extern const Tone kGold;    // progress that pays

// Sizes every picture keeps, in pixels at the 1080 x 1920 reference.
constexpr float kRim = 4;             // the dark outline of raised pieces
constexpr float kLip = 12;            // the darker edge under a raised button
constexpr float kButtonRadius = 44;   // big buttons
constexpr float kPanelRadius = 56;    // popup panels
constexpr float kPlateRadius = 28;    // inset plates and rows
constexpr float kShadowDrop = 6;      // raised pieces' shadow: how far down,
constexpr float kShadowFeather = 14;  // how soft
constexpr float kShadowAlpha = 0.3f;  // and how dark
const Rgba kInk{0.03f, 0.08f, 0.2f, 1};   // the colour of every shadow
const Rgba kNavy{0.04f, 0.12f, 0.24f, 1};  // the dark glass of the HUD, the toast and tracks

Rgba WithAlpha(Rgba c, float alpha);

// Hard anti-aliased fills, and a fill whose edge is blurred over `feather` pixels.
void Paint(Canvas& c, const Shape& s, const Canvas::PaintFn& paint);
void Paint(Canvas& c, const Shape& s, Rgba colour);
void PaintSoft(Canvas& c, const Shape& s, Rgba colour, float feather);
// A soft shadow of the shape, `drop` pixels lower.
void Shadow(Canvas& c, const Shape& s, float drop, float feather, float alpha);
// A band `depth` pixels deep along the inside of the edge that faces up (`top`) or down, fading
// inwards over `feather` pixels: light on a raised piece, shade in a recess. Down the sides it
// fades out before row `stop` (a top band) or after it (a bottom band), so that a frame's
// stretching middle stays even.
void EdgeBand(Canvas& c, const Shape& s, float depth, float feather, Rgba colour, bool top,
              std::optional<float> stop = std::nullopt);

Shape Moved(Shape s, Vec by);
Shape Grown(Shape s, float by);     // negative shrinks
Shape Extruded(Shape s, float depth);  // the shape swept `depth` pixels down: a button with its lip
Shape Intersect(Shape a, Shape b);
Shape Outline(Shape s, float width);  // a band `width` pixels wide just inside the edge
Shape Join(Shape a, Shape b);
Shape Without(Shape a, Shape b);
Shape SmoothJoin(Shape a, Shape b, float k);  // a union whose inner corners are rounded over k pixels
Shape RoundBox(float x0, float y0, float x1, float y1, float radius);

// A top-to-bottom gradient through (row, colour) stops.
Canvas::PaintFn Vertical(std::vector<std::pair<float, Rgba>> stops);

// A raised glossy piece: shadow, lip, rim, the face's gradient (light at `top`, the base colour
// held between `flatFrom` and `flatTo` so that a nine-sliced middle stretches evenly, deep at
// `bottom`), light and shade along its edges and a gloss down to `glossBottom`.
struct Raised {
  Shape face;  // the face's outer edge, rim included
  Tone tone;
  float top = 0, flatFrom = 0, flatTo = 0, bottom = 0;
  float glossBottom = 0;
  float lip = kLip;
  float glossInset = 7;  // gap between the rim and the gloss
  bool shadow = true;
};
void PaintRaised(Canvas& c, const Raised& r);

}  // namespace art::ui

#pragma once
// The shapes the goods icons and card pictures are drawn from, in a local unit space placed on a
// canvas (a centre, a scale in pixels per unit and a turn), and the painting helpers they share:
// soft shadows, gradients and hard anti-aliased fills.
#include "Canvas.h"

#include <functional>
#include <vector>

namespace art {

// Where a local unit space sits on a canvas; local y points down, as pixel rows do.
struct Place {
  Vec centre;
  float scale = 1;  // pixels per local unit
  float angle = 0;  // degrees, clockwise on screen
  Vec ToLocal(Vec pixel) const;
};

using LocalDistance = std::function<float(Vec)>;  // local units, negative inside
using LocalPaint = std::function<Rgba(Vec)>;

// Fills the shape within `reach` local units of the centre; `feather` > 0 blurs its edge by that
// many pixels (shadows and glows).
void FillShape(Canvas& c, const Place& at, float reach, const LocalDistance& shape, const LocalPaint& paint,
               float feather = 0);
// A soft dark copy of the shape, moved by `offset` local units.
void DropShadow(Canvas& c, const Place& at, float reach, const LocalDistance& shape, Vec offset, float feather,
                float alpha);

// Paints that blend two colours along a direction or from a point.
LocalPaint Linear(Rgba from, Rgba to, Vec a, Vec b);
LocalPaint Radial(Rgba inner, Rgba outer, Vec centre, float radius);
LocalPaint Solid(Rgba colour);

// Distances in local units.
float Star(Vec p, Vec centre, float outer, float inner, int points);
float Ring(Vec p, Vec centre, float radius, float halfWidth);
float Turned(Vec p, Vec centre, float degrees, const std::function<float(Vec)>& shape);
float Polyline(Vec p, const std::vector<Vec>& points, float halfWidth);
float Union(float a, float b);
float Cut(float a, float b);  // a without b

// Emblems, about one unit across, centred on the origin.
float CurrencySign(Vec p);  // a dollar-like sign: an S stroke with a bar through it
float Bow(Vec p);           // a ribbon bow with two tails
float Bag(Vec p);           // a shopping bag with its handle
float PlayButton(Vec p);    // a ring with a play triangle
float Cup(Vec p);           // a cup on a saucer with steam above
float MusicNotes(Vec p);    // two beamed notes

}  // namespace art

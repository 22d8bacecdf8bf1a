/*
 * Turns signed distance functions into painted pixels. Small combinators wrap one or two shapes
 * into a new closure that holds them by value, so a combined shape does not depend on the lifetime
 * of its parts. The paint steps convert the distance at a pixel into coverage, hard or feathered,
 * and colour it from a flat tone or a row gradient. PaintRaised stacks these steps, and the order
 * of its fills is the order of the layers.
 */
#include "UiPaint.h"

#include "Sdf.h"

#include <algorithm>
#include <cmath>

namespace art::ui {

const Tone kGreen{Hex(0x9BF07A), Hex(0x43C74E), Hex(0x23993B), Hex(0x14692A)};
const Tone kBlue{Hex(0x7AD6FF), Hex(0x33A0F2), Hex(0x1E6FD6), Hex(0x134B9C)};
const Tone kOrange{Hex(0xFFD764), Hex(0xFFA42E), Hex(0xF2711C), Hex(0xA8440E)};
const Tone kGrey{Hex(0xDCE3EA), Hex(0xB3BDC8), Hex(0x8E99A7), Hex(0x5F6A78)};
const Tone kRed{Hex(0xFF9A86), Hex(0xF65B45), Hex(0xD9302F), Hex(0x921B22)};
const Tone kGold{Hex(0xFFF0A0), Hex(0xFFCB3D), Hex(0xF59A16), Hex(0xA85C08)};

Rgba WithAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }

void Paint(Canvas& c, const Shape& s, const Canvas::PaintFn& paint) {
  c.Fill([&](Vec p) { return Edge(s(p)); }, paint);
}

void Paint(Canvas& c, const Shape& s, Rgba colour) {
  Paint(c, s, [colour](Vec) { return colour; });
}

void PaintSoft(Canvas& c, const Shape& s, Rgba colour, float feather) {
  c.Fill([&](Vec p) { return Soft(s(p), feather); }, [colour](Vec) { return colour; });
}

void Shadow(Canvas& c, const Shape& s, float drop, float feather, float alpha) {
  PaintSoft(c, Moved(s, {0, drop}), WithAlpha(kInk, alpha), feather);
}

void EdgeBand(Canvas& c, const Shape& s, float depth, float feather, Rgba colour, bool top, std::optional<float> stop) {
  // The band is what the shape keeps after a copy of itself, moved `depth` away from the lit or
  // shaded edge, is taken out. Adding half the feather to the copy's distance also shrinks it, so
  // some of the band runs down the sides, which is why `stop` exists.
  const Shape inner = Moved(s, {0, top ? depth : -depth});
  constexpr float kFade = 8;
  c.Fill(
      [&](Vec p) {
        float reach = 1;
        // With `stop` at 100 a top band is full down to row 92 and gone at 100, while a bottom
        // band begins at 100 and is full from 108.
        if (stop) reach = top ? 1 - Smoothstep(*stop - kFade, *stop, p.y) : Smoothstep(*stop, *stop + kFade, p.y);
        return Edge(s(p)) * (1 - Soft(inner(p) + feather * 0.5f, feather)) * reach;
      },
      [colour](Vec) { return colour; });
}

Shape Moved(Shape s, Vec by) {
  // The sample point moves the opposite way: the pixel at `by` reads what the shape had at the
  // origin.
  return [s = std::move(s), by](Vec p) { return s({p.x - by.x, p.y - by.y}); };
}

Shape Grown(Shape s, float by) {
  return [s = std::move(s), by](Vec p) { return s(p) - by; };
}

Shape Extruded(Shape s, float depth) {
  return [s = std::move(s), depth](Vec p) {
    float d = s(p);
    // Each step adds a copy one pixel lower, so a depth of 12 costs 13 evaluations of the shape
    // per pixel.
    for (float t = 1; t <= depth; t += 1) d = std::min(d, s({p.x, p.y - t}));
    return d;
  };
}

Shape Outline(Shape s, float width) {
  // With a width of 4, distances 0 and -4 both map to 0 and -2 maps to -2, so the band never
  // reaches outside the shape.
  return [s = std::move(s), width](Vec p) { return std::fabs(s(p) + width * 0.5f) - width * 0.5f; };
}

Shape Intersect(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec p) { return std::max(a(p), b(p)); };
}

Shape Join(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec p) { return std::min(a(p), b(p)); };
}

Shape Without(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec p) { return std::max(a(p), -b(p)); };
}

Shape SmoothJoin(Shape a, Shape b, float k) {
  return [a = std::move(a), b = std::move(b), k](Vec p) {
    const float da = a(p), db = b(p);
    // When one shape is nearer by k or more, h is 0 or 1 and the result is the plain minimum. At
    // equal distances h is 0.5 and the result is k / 4 lower, which fills the corner. k must be
    // above zero because it divides.
    const float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.f, 1.f);
    return db + (da - db) * h - k * h * (1 - h);
  };
}

Shape RoundBox(float x0, float y0, float x1, float y1, float radius) {
  const Vec centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, half{(x1 - x0) * 0.5f, (y1 - y0) * 0.5f};
  return [=](Vec p) { return SdBox(p, centre, half, radius); };
}

Canvas::PaintFn Vertical(std::vector<std::pair<float, Rgba>> stops) {
  return [stops = std::move(stops)](Vec p) {
    // The stops must be non-empty and sorted by row. Rows outside their range take the first or
    // last colour, and two stops on one row make a hard step.
    if (p.y <= stops.front().first) return stops.front().second;
    for (std::size_t i = 1; i < stops.size(); ++i) {
      if (p.y <= stops[i].first) {
        const float span = stops[i].first - stops[i - 1].first;
        const float t = span > 0 ? (p.y - stops[i - 1].first) / span : 1;
        return Mix(stops[i - 1].second, stops[i].second, t);
      }
    }
    return stops.back().second;
  };
}

void PaintRaised(Canvas& c, const Raised& r) {
  const Shape body = Extruded(r.face, r.lip);
  if (r.shadow) Shadow(c, body, kShadowDrop, kShadowFeather, kShadowAlpha);
  // The lip: the rim colour, a touch lighter where it turns under the face.
  Paint(c, body, Vertical({{r.bottom - 6, Mix(r.tone.deep, r.tone.rim, 0.55f)}, {r.bottom + r.lip, r.tone.rim}}));
  Paint(c, r.face, r.tone.rim);
  // Shrinking by the rim's width leaves the rim colour just painted showing as an outline around
  // the gradient.
  const Shape inner = Grown(r.face, -kRim);
  Paint(c, inner, Vertical({{r.top, r.tone.light}, {r.flatFrom, r.tone.base}, {r.flatTo, r.tone.base}, {r.bottom, r.tone.deep}}));
  EdgeBand(c, inner, 4, 3, Rgba{1, 1, 1, 0.55f}, true, r.flatFrom);
  EdgeBand(c, inner, 7, 6, WithAlpha(r.tone.rim, 0.45f), false, r.flatTo);
  // The gloss: the upper part of the face, brightest at the top, with a crisp edge below.
  const Shape gloss = Intersect(Grown(inner, -r.glossInset), [g = r.glossBottom](Vec p) { return p.y - g; });
  // The gradient starts where the gloss itself does: with the default inset that is 4 + 7 = 11
  // pixels below `top`.
  const float from = r.top + kRim + r.glossInset;
  Paint(c, gloss, Vertical({{from, Rgba{1, 1, 1, 0.6f}}, {r.glossBottom, Rgba{1, 1, 1, 0.12f}}}));
}

}  // namespace art::ui

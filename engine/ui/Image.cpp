/*
 * Paints a sprite or a plain colour as textured rectangles and triangles. Paint settles the
 * colour, the fitted rectangle and any mirroring of the picture, then hands over to the sliced or
 * filled painter or draws one rectangle. The painters work in fractions of the rectangle, which
 * UvAt turns into texture coordinates, so a partly filled picture is cut off rather than squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::ui {
namespace {

// Null also for a texture without size, so UvAt never divides by zero; callers then paint without
// a texture.
const render::Texture* TextureOf(const render::SpritePtr& sprite) {
  const render::Texture* t = sprite && sprite->texture ? sprite->texture.get() : nullptr;
  return t && t->Width() > 0 && t->Height() > 0 ? t : nullptr;
}

// Where a ray from the rectangle's centre at `radians` leaves it.
Vec2 OnEdge(const UiRect& rect, float radians) {
  // The side reached first wins. A direction almost parallel to an axis gets a huge distance for
  // the sides it cannot reach, instead of a division by zero.
  const Vec2 c = rect.Center(), half = rect.Size() * 0.5f;
  const float dx = std::cos(radians), dy = std::sin(radians);
  const float tx = std::abs(dx) > 1e-6f ? half.x / std::abs(dx) : 1e30f;
  const float ty = std::abs(dy) > 1e-6f ? half.y / std::abs(dy) : 1e30f;
  const float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

int Image::FillOriginFor(bool mirrored) const {
  if (!mirrored) return fillOrigin;
  // Horizontal swaps left and right; radial swaps 1 and 3 while bottom and top stay put; vertical
  // is unaffected.
  switch (fillMethod) {
    case FillMethod::Horizontal: return fillOrigin == 1 ? 0 : 1;
    case FillMethod::Radial360: return fillOrigin == 1 ? 3 : fillOrigin == 3 ? 1 : fillOrigin;
    case FillMethod::Vertical: break;
  }
  return fillOrigin;
}

Vec2 Image::UvAt(Vec2 f) const {
  const render::Texture* texture = TextureOf(sprite);
  if (!texture) return {f.x, 1 - f.y};
  const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
  const render::PixelRect& r = sprite->rect;
  // v runs against f.y: in a texture 256 high, a sprite with y 64 and height 64 has v 0.75 at its
  // lower edge and 0.5 at its upper.
  return {(r.x + r.width * f.x) / tw, 1 - (r.y + r.height * f.y) / th};
}

void Image::Paint(UiPainter& painter) const {
  const Color shown = Shown(color, painter.Where());
  if (shown.a <= 0) return;
  UiRect rect = painter.Where().rect;
  if (rect.Empty()) return;
  const render::Texture* texture = TextureOf(sprite);
  // The fit keeps the centre: a square sprite in 200 x 100 is drawn 100 x 100. A sprite rectangle
  // without size is left out, as the aspect would divide by zero.
  if (preserveAspect && texture && type != Type::Sliced && sprite->rect.width > 0 && sprite->rect.height > 0) {
    const float aspect = sprite->rect.width / sprite->rect.height;
    const Vec2 size = rect.Size(), c = rect.Center();
    const Vec2 fit = size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
    rect = {c - fit * 0.5f, c + fit * 0.5f};
  }
  const bool mirrored = painter.Where().mirrored;
  if (mirrored && mirrorPicture) painter.MirrorAbout(rect.Center().x);
  switch (type) {
    case Type::Sliced:
      // Without a texture or a border there is nothing to slice, and the plain rectangle below is
      // drawn.
      if (texture && sprite->border.Any()) {
        PaintSliced(painter, rect, shown);
        return;
      }
      break;
    case Type::Filled:
      PaintFilled(painter, rect, shown);
      return;
    case Type::Simple:
      break;
  }
  painter.Rect(texture, rect, Uv({0, 0}, {1, 1}), shown);
}

void Image::PaintSliced(UiPainter& painter, const UiRect& rect, Color color) const {
  const render::SpriteBorder& b = sprite->border;
  // Border texels to canvas units: at 200 pixels per unit and multiplier 1, a 40-texel border is
  // 20 units wide. The lower bound keeps a zero multiplier from dividing by zero.
  const float unitsPerTexel = 100.f / (sprite->pixelsPerUnit * std::max(pixelsPerUnitMultiplier, 1e-3f));
  float left = b.left * unitsPerTexel, right = b.right * unitsPerTexel;
  float bottom = b.bottom * unitsPerTexel, top = b.top * unitsPerTexel;
  // A rectangle smaller than its borders shrinks them alike rather than overlapping them.
  const Vec2 size = rect.Size();
  if (left + right > size.x && left + right > 0) {
    const float k = size.x / (left + right);
    left *= k, right *= k;
  }
  if (bottom + top > size.y && bottom + top > 0) {
    const float k = size.y / (bottom + top);
    bottom *= k, top *= k;
  }
  const float w = sprite->rect.width, h = sprite->rect.height;
  const std::array<float, 4> xs{rect.min.x, rect.min.x + left, rect.max.x - right, rect.max.x};
  const std::array<float, 4> ys{rect.min.y, rect.min.y + bottom, rect.max.y - top, rect.max.y};
  // Taken from the unshrunk border, so a squeezed corner still shows its whole picture.
  const std::array<float, 4> us{0, b.left / w, 1 - b.right / w, 1};
  const std::array<float, 4> vs{0, b.bottom / h, 1 - b.top / h, 1};
  const render::Texture* texture = TextureOf(sprite);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      painter.Rect(texture, {{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}},
                   Uv({us[col], vs[row]}, {us[col + 1], vs[row + 1]}), color);
    }
}

void Image::PaintFilled(UiPainter& painter, const UiRect& rect, Color color) const {
  const float amount = std::clamp(fillAmount, 0.f, 1.f);
  // Leaving here also keeps the sweep in PaintRadial, which it divides by, from being zero.
  if (amount <= 0) return;
  // A mirrored picture mirrors its fill with it: the origin stays the designed one.
  const bool mirrored = painter.Where().mirrored && !mirrorPicture;
  const int origin = FillOriginFor(mirrored);
  if (fillMethod == FillMethod::Radial360) {
    if (amount >= 1)
      painter.Rect(TextureOf(sprite), rect, Uv({0, 0}, {1, 1}), color);
    else
      PaintRadial(painter, rect, color, origin, FillClockwiseFor(mirrored));
    return;
  }
  Vec2 lo{0, 0}, hi{1, 1};
  const bool horizontal = fillMethod == FillMethod::Horizontal;
  // Moves the one edge opposite the origin: at amount 0.3 a horizontal fill spans 0..0.3 from
  // origin 0 and 0.7..1 from origin 1. Values other than 1 act as 0.
  float& from = horizontal ? (origin == 1 ? lo.x : hi.x) : (origin == 1 ? lo.y : hi.y);
  from = origin == 1 ? 1 - amount : amount;
  const Vec2 size = rect.Size();
  const UiRect part{{rect.min.x + size.x * lo.x, rect.min.y + size.y * lo.y},
                    {rect.min.x + size.x * hi.x, rect.min.y + size.y * hi.y}};
  painter.Rect(TextureOf(sprite), part, Uv(lo, hi), color);
}

// Builds the wedge as a fan of triangles around the centre. Angles grow counter-clockwise from the
// right, so a clockwise sweep is negative.
void Image::PaintRadial(UiPainter& painter, const UiRect& rect, Color color, int origin, bool clockwise) const {
  constexpr float kPi = std::numbers::pi_v<float>;
  static constexpr float kOriginAngle[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  const float start = kOriginAngle[std::clamp(origin, 0, 3)];
  const float sweep = 2 * kPi * std::clamp(fillAmount, 0.f, 1.f) * (clockwise ? -1.f : 1.f);
  // The edge points of the wedge: its two ends and every corner of the rectangle between them.
  std::vector<float> angles{start};
  const Vec2 half = rect.Size() * 0.5f;
  const float cornerAngle = std::atan2(half.y, half.x);
  for (float corner : {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, 2 * kPi - cornerAngle}) {
    // The sweep can leave 0..2 pi on either side, so each corner is tried a turn earlier and
    // later. A clockwise quarter of a square from the bottom runs from -90 to -180 degrees; the
    // corner at 225 matches as -135, halfway along.
    for (float turn : {-2 * kPi, 0.f, 2 * kPi}) {
      const float a = corner + turn;
      const float along = (a - start) / sweep;
      if (along > 0 && along < 1) angles.push_back(a);
    }
  }
  // Ordering by the fraction of the sweep works in both directions; the start stays first.
  std::sort(angles.begin() + 1, angles.end(), [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
  angles.push_back(start + sweep);
  const Vec2 centre = rect.Center(), size = rect.Size();
  const auto fraction = [&](Vec2 p) { return Vec2{(p.x - rect.min.x) / size.x, (p.y - rect.min.y) / size.y}; };
  const render::Texture* texture = TextureOf(sprite);
  // With the corners among the angles, each triangle's outer edge lies along one side of the
  // rectangle; without them the wedge would cut across its corners.
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    const std::array<Vec2, 3> corners{centre, OnEdge(rect, angles[i]), OnEdge(rect, angles[i + 1])};
    const std::array<Vec2, 3> uv{UvAt(fraction(corners[0])), UvAt(fraction(corners[1])), UvAt(fraction(corners[2]))};
    painter.Polygon(texture, corners, uv, color);
  }
}

}  // namespace engine::ui

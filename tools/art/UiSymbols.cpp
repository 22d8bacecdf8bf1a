/*
 * Draws the symbol pictures from distance functions written in a small unit space around the
 * origin. Symbol maps each pixel into that space, scales the distance back to pixels, and paints a
 * grown dark copy under the white shape. kShapes and kSymbolNames are paired by index, so a change
 * of order in one must be made in the other.
 */
#include "UiSymbols.h"

#include "Emblems.h"
#include "Sdf.h"
#include "UiIcons.h"
#include "UiPaint.h"

#include <cmath>

namespace art::ui {
namespace {

// Shapes about 0.84 units across, centred on the origin, y down; negative inside.
float Circle(Vec p) { return SdCircle(p, {0, 0}, 0.36f); }
float Square(Vec p) { return SdBox(p, {0, 0}, {0.31f, 0.31f}, 0.04f); }
float Triangle(Vec p) { return SdPolygon(p, {{0, -0.4f}, {0.4f, 0.32f}, {-0.4f, 0.32f}}) - 0.02f; }
float Diamond(Vec p) { return SdPolygon(p, {{0, -0.43f}, {0.33f, 0}, {0, 0.43f}, {-0.33f, 0}}) - 0.01f; }
float FivePoints(Vec p) { return Star(p, {0, 0.03f}, 0.44f, 0.19f, 5); }
float Heart(Vec p) {
  const float lobes = Union(SdCircle(p, {-0.17f, -0.12f}, 0.2f), SdCircle(p, {0.17f, -0.12f}, 0.2f));
  // The triangle's upper corners, at 0.355, lie just inside the lobes, which reach about 0.357 on
  // that row, so the outline has no notch where they meet.
  return Union(lobes, SdPolygon(p, {{-0.355f, -0.05f}, {0.355f, -0.05f}, {0, 0.38f}}));
}
float Plus(Vec p) { return Union(SdSegment(p, {-0.34f, 0}, {0.34f, 0}, 0.11f), SdSegment(p, {0, -0.34f}, {0, 0.34f}, 0.11f)); }
float Cross(Vec p) {
  return Union(SdSegment(p, {-0.27f, -0.27f}, {0.27f, 0.27f}, 0.1f), SdSegment(p, {-0.27f, 0.27f}, {0.27f, -0.27f}, 0.1f));
}
float RingShape(Vec p) { return Ring(p, {0, 0}, 0.28f, 0.09f); }
float Moon(Vec p) { return Cut(SdCircle(p, {0, 0}, 0.37f), SdCircle(p, {0.19f, -0.12f}, 0.3f)); }
float Bolt(Vec p) {
  return SdPolygon(p, {{0.1f, -0.44f}, {-0.27f, 0.07f}, {-0.03f, 0.07f}, {-0.12f, 0.44f}, {0.27f, -0.09f}, {0.03f, -0.09f}}) - 0.01f;
}
float Hourglass(Vec p) {
  return SdPolygon(p, {{-0.3f, -0.38f}, {0.3f, -0.38f}, {0.05f, 0}, {0.3f, 0.38f}, {-0.3f, 0.38f}, {-0.05f, 0}}) - 0.015f;
}

constexpr std::array<float (*)(Vec), 12> kShapes{Circle, Square, Triangle, Diamond, FivePoints, Heart,
                                                 Plus,   Cross,  RingShape, Moon,  Bolt,       Hourglass};

UiPicture Symbol(const char* name, float (*shape)(Vec)) {
  constexpr float kSize = 64, kScale = 56, kRimWidth = 4.5f;
  Canvas c(static_cast<int>(kSize), static_cast<int>(kSize));
  // Multiplying the distance by the scale again keeps the rim and the edge smoothing in pixels.
  // The circle's radius of 0.36 becomes about 20 pixels, or nearly 25 with its rim, which fits the
  // 32 from centre to border.
  const Shape drawn = [shape](Vec p) { return shape({(p.x - 32) / kScale, (p.y - 32) / kScale}) * kScale; };
  Paint(c, Grown(drawn, kRimWidth), WithAlpha(kInk, 0.8f));
  Paint(c, drawn, Rgba{1, 1, 1, 1});
  return {name, std::move(c)};
}

}  // namespace

const std::array<const char*, 12> kSymbolNames{"UI_SymCircle", "UI_SymSquare", "UI_SymTriangle", "UI_SymDiamond",
                                               "UI_SymStar",   "UI_SymHeart",  "UI_SymPlus",     "UI_SymCross",
                                               "UI_SymRing",   "UI_SymMoon",   "UI_SymBolt",     "UI_SymHourglass"};

std::vector<UiPicture> DrawSymbols() {
  std::vector<UiPicture> out;
  for (std::size_t i = 0; i < kShapes.size(); ++i) out.push_back(Symbol(kSymbolNames[i], kShapes[i]));
  // The hidden unit's picture comes last and has no entry in kSymbolNames, so the indices before
  // it still follow the colour table.
  out.push_back(Symbol(kHiddenSymbolName, GlyphHelp));
  return out;
}

}  // namespace art::ui

/*
 * Draws a bottle at any tilt by turning the finished glass and shine pictures, while the water is
 * painted straight into the turned frame so that its bands stay level. The order is glass, water,
 * shine, as each must cover the one before. The lip points go through the same turn and frame, so
 * they match the picture.
 */
#include "BottlePose.h"

#include "BottleArt.h"
#include "Resample.h"
#include "Sdf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

PosedBottle PoseBottle(const BottleShape& s, float pixelsPerUnit, float degrees, const std::vector<Rgba>& bands) {
  PictureFrame f = FrameFor(s);
  f.pixelsPerUnit = pixelsPerUnit;
  const float a = degrees * std::numbers::pi_v<float> / 180.f;
  auto turn = [a](Vec p) { return Vec{p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)}; };
  // A square frame wide enough for the bottle at any angle.
  PictureFrame wide = f;
  const float reach = std::max({-f.minX, f.maxX, -f.minY, f.maxY});
  wide.minX = wide.minY = -reach;
  wide.maxX = wide.maxY = reach;
  const int side = wide.Width();
  PosedBottle out{Turned(DrawGlass(s, f), degrees, side, side), wide.ToPixel(turn(s.Lip(true))), wide.ToPixel(turn(s.Lip(false)))};
  std::vector<Vec> inner;
  float lowest = 1e9f;
  for (const Vec& p : s.InnerPolygon()) inner.push_back(wide.ToPixel(turn(p)));
  for (const Vec& p : s.BottomPoints()) lowest = std::min(lowest, turn(p).y);
  const float unit = 0.875f;
  out.picture.Fill([&](Vec p) { return Edge(SdPolygon(p, inner)); },
                   [&](Vec p) {
                     // Height above the lowest turned inner point picks the band: 1.0 unit up
                     // gives 1.0 / 0.875 = 1.14, so bands[1]. Above the last band the clear paint
                     // leaves the glass as it was.
                     const float level = (wide.FromPixel(p).y - lowest) / unit;
                     if (level < 0 || level >= static_cast<float>(bands.size())) return Rgba{};
                     return bands[static_cast<size_t>(level)];
                   });
  DrawOver(out.picture, Turned(DrawShine(s, f), degrees, side, side), 0, 0);
  return out;
}

}  // namespace art

#include "AppIcon.h"

#include "Sdf.h"
#include "UiPaint.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace art {
namespace {

// The drawing is laid out on a 512-pixel grid and scaled to the size asked for.
constexpr float kGrid = 512;
// Bottom band first, in the board's colours.
const unsigned kBands[] = {0x00A673, 0xFFE666, 0x6673FF, 0xE0303A};
constexpr float kWaterTop = 196, kWaterBottom = 440;

}  // namespace

const std::vector<int>& AppIconSizes() {
  static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256, 512};
  return sizes;
}

Canvas DrawAppIcon(int size) {
  const float scale = static_cast<float>(size) / kGrid;
  // A shape on the grid, as distances in the picture's pixels.
  auto scaled = [scale](ui::Shape grid) {
    return ui::Shape([scale, grid](Vec p) { return grid({p.x / scale, p.y / scale}) * scale; });
  };
  Canvas icon(size, size);
  const ui::Shape tile = scaled([](Vec p) { return SdBox(p, {256, 256}, {236, 236}, 104); });
  ui::Paint(icon, tile, ui::Vertical({{0, Hex(0x1E5A78)}, {static_cast<float>(size), Hex(0x0A2030)}}));

  // The tube: straight sides and a round bottom, with a lip at its mouth. Its glass keeps at least
  // a pixel's width at the smallest sizes.
  const float wall = std::max(9.f, 0.7f / scale);
  const ui::Shape inside = scaled([](Vec p) {
    return std::min(SdBox(p, {256, 250}, {78, 150}, 0), SdCircle(p, {256, 400}, 78));
  });
  for (std::size_t i = 0; i < std::size(kBands); ++i) {
    const float bandHeight = (kWaterBottom - kWaterTop) / std::size(kBands);
    const float top = kWaterBottom - bandHeight * static_cast<float>(i + 1);
    const float bottom = i == 0 ? kGrid : top + bandHeight;
    const ui::Shape band = scaled([top, bottom](Vec p) { return std::max(top - p.y, p.y - bottom); });
    ui::Paint(icon, ui::Intersect(inside, band), Hex(kBands[i]));
  }
  const ui::Shape glass = [inside, wall, scale](Vec p) { return std::abs(inside(p)) - wall * scale / 2; };
  ui::Paint(icon, glass, Hex(0xECEFF1));
  ui::Paint(icon, scaled([](Vec p) { return SdBox(p, {256, 100}, {104, 16}, 14); }), Hex(0xECEFF1));
  if (size >= 32)
    ui::Paint(icon, scaled([](Vec p) { return SdSegment(p, {212, 150}, {212, 380}, 10); }), Hex(0xFFFFFF, 0.45f));
  return icon;
}

}  // namespace art

/*
 * Gathers a bitmap for each run that shows, finds the rectangle that covers them all, and blends
 * them in run order into one pixel buffer, which becomes the texture. Bitmaps come from the cache
 * or are rendered on a miss. The rectangle's corner is returned with the texture, since it need
 * not be the layout's origin.
 */
#include "engine/text/TextRasterizer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace engine::text {
namespace {

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

struct Placed {
  const RunBitmap* bitmap;
  int x, y;
  std::uint8_t rgba[4];
};

// Larger than any texture a phone's GPU takes; text beyond it (a runaway string) is cut off.
constexpr int kMaxTextureSide = 8192;

// Straight-alpha "over" of one run's coverage, tinted, onto the texture's pixels.
void Composite(const Placed& p, int left, int top, int width, int height, std::vector<std::uint8_t>& pixels) {
  const RunBitmap& b = *p.bitmap;
  const int dx = p.x - left;
  const int dy = p.y - top;
  // Only the right and bottom need clipping: dx and dy are never negative, as left and top are the
  // minimum over all placed runs.
  const int xEnd = std::min(b.width, width - dx);
  const int yEnd = std::min(b.height, height - dy);
  for (int y = 0; y < yEnd; ++y) {
    const std::uint8_t* src = &b.coverage[static_cast<std::size_t>(y) * b.width];
    std::uint8_t* row = &pixels[(static_cast<std::size_t>(dy + y) * width + dx) * 4];
    for (int x = 0; x < xEnd; ++x) {
      const unsigned a = src[x] * p.rgba[3] / 255u;
      if (a == 0) continue;
      std::uint8_t* d = row + x * 4;
      if (d[3] == 0) {
        d[0] = p.rgba[0];
        d[1] = p.rgba[1];
        d[2] = p.rgba[2];
        d[3] = static_cast<std::uint8_t>(a);
        continue;
      }
      // White with a = 128 over opaque black: da = 255 * 127 / 255 = 127, outA = 255, and each
      // colour channel becomes 255 * 128 / 255 = 128. outA cannot be 0, as a is not 0 here.
      const unsigned da = d[3] * (255u - a) / 255u;
      const unsigned outA = a + da;
      for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((p.rgba[c] * a + d[c] * da) / outA);
      d[3] = static_cast<std::uint8_t>(outA);
    }
  }
}

}  // namespace

std::size_t TextRasterizer::RunKeyHash::operator()(const RunKey& k) const {
  std::size_t h = std::hash<std::string>()(k.utf8);
  h ^= FontKeyHash()(k.font) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h ^ (static_cast<std::size_t>(k.script) << 1) ^ (k.rightToLeft ? 1u : 0u);
}

std::shared_ptr<const RunBitmap> TextRasterizer::Bitmap(const TextRun& run) {
  RunKey key{run.utf8, run.font, run.script, run.rightToLeft};
  if (auto* found = runs_.Find(key)) return *found;
  std::shared_ptr<Font> font = fonts_.Get(run.font);
  // A font that could not be had leaves nothing in the cache, so the next draw asks for it again.
  if (!font) return nullptr;
  auto bitmap = std::make_shared<const RunBitmap>(font->Render(run.utf8, run.script, run.rightToLeft));
  ++rasterised_;
  // Worked out before the call below, which moves key and bitmap away.
  const std::size_t cost = bitmap->coverage.size() + sizeof(RunBitmap) + key.utf8.size();
  return runs_.Put(std::move(key), std::move(bitmap), cost);
}

TextImage TextRasterizer::Draw(const TextLayout& layout) {
  // Keeps the bitmaps alive while Placed points at them, as caching a later run may evict an
  // earlier one.
  std::vector<std::shared_ptr<const RunBitmap>> held;
  std::vector<Placed> placed;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const TextRun& run : layout.runs) {
    if (run.utf8.empty()) continue;
    auto bitmap = Bitmap(run);
    if (!bitmap || bitmap->width == 0) continue;
    // Puts the bitmap's baseline on the run's: with the run's at 30 and the bitmap's at 24, its
    // top goes to 6.
    Placed p{bitmap.get(), static_cast<int>(std::lround(run.x)),
             static_cast<int>(std::lround(run.baseline)) - bitmap->baseline,
             {ToByte(run.color.r), ToByte(run.color.g), ToByte(run.color.b), ToByte(run.color.a)}};
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x + bitmap->width);
    bottom = std::max(bottom, p.y + bitmap->height);
    placed.push_back(p);
    held.push_back(std::move(bitmap));
  }
  if (placed.empty()) return {};
  const int width = std::min(right - left, kMaxTextureSide);
  const int height = std::min(bottom - top, kMaxTextureSide);
  if (width < right - left || height < bottom - top)
    Log::Error("text: a label of {0} x {1} pixels is cut to {2} x {3}", right - left, bottom - top, width, height);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
  for (const Placed& p : placed) Composite(p, left, top, width, height, pixels);
  auto texture = render::Texture::Create(0, 0);
  texture->SetName("text");
  texture->SetPixels(width, height, std::move(pixels));
  return {texture, static_cast<float>(left), static_cast<float>(top)};
}

}  // namespace engine::text

/*
 * Holds the pixels of a picture and changes them in place or as a whole. Each change raises the
 * version while the id stays the same, which is how a holder of an uploaded copy can tell that it
 * is stale.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine::render {
namespace {

std::uint64_t g_nextTextureId = 1;

std::uint8_t ToByte(float channel) {
  // Clamped first, since a value outside 0..1 would wrap in the byte; 0.5 becomes 127.5 and rounds
  // to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0), id_(g_nextTextureId++) {
  assert(width >= 0 && height >= 0);
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  assert(rgba.size() == static_cast<std::size_t>(width) * height * 4);
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  ++version_;
}

std::size_t Texture::Offset(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < width_ && y < height_);
  // Four bytes per pixel, row by row: (1, 2) in a picture 4 wide starts at byte 36.
  return (static_cast<std::size_t>(y) * width_ + x) * 4;
}

Color Texture::GetPixel(int x, int y) const {
  const std::uint8_t* p = &pixels_[Offset(x, y)];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color color) {
  std::uint8_t* p = &pixels_[Offset(x, y)];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
  ++version_;
}

void Texture::Fill(Color color) {
  const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(rgba, rgba + 4, pixels_.begin() + i);
  // Raised once for the whole fill, not per pixel.
  ++version_;
}

}  // namespace engine::render

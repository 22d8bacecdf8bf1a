#pragma once
// A picture in memory: RGBA, 8 bits per channel, rows from the top. Backends upload it when they
// first draw it and again after its pixels change (the version says when).
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  Texture(int width, int height);

  static TexturePtr Create(int width, int height) { return std::make_shared<Texture>(width, height); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint64_t Id() const { return id_; }
  std::uint64_t Version() const { return version_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Replaces size and pixels at once; `rgba` holds width * height * 4 bytes.
  void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
  // (x, y) from the top-left pixel.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  void Fill(Color color);

 private:
  std::size_t Offset(int x, int y) const;

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  std::string name_;
};

}  // namespace engine::render

#pragma once
// Image files to textures and back: any format SDL_image reads, PNG when writing. Platform
// failures return false with a message in `error`.
#include "engine/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine::render {

// A decoded picture not yet a texture: RGBA, 8 bits per channel, rows from the top. Unlike a
// texture it may be made on any thread.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

bool DecodeImage(std::span<const std::uint8_t> bytes, Image& into, std::string& error);
bool ReadImageFile(const std::filesystem::path& path, Image& into, std::string& error);

// Decodes an image file's bytes into `into`, which takes the image's own size.
bool DecodeImage(std::span<const std::uint8_t> bytes, Texture& into, std::string& error);
bool LoadImageFile(const std::filesystem::path& path, Texture& into, std::string& error);

bool EncodePng(const Texture& texture, std::vector<std::uint8_t>& out, std::string& error);
bool SavePng(const Texture& texture, const std::filesystem::path& path, std::string& error);

}  // namespace engine::render

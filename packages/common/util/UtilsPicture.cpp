/*
 * Turns textures into Base64 text and back, and converts between texture pixels and world offsets
 * for a sprite renderer. Both conversions take their sizes from ScaleOf at each call, so they
 * follow a changed sprite or resized bounds. Encoding and decoding failures are logged here and do
 * not reach the caller as error codes.
 */
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/TextureLibrary.h"
#include "packages/common/util/Utils.h"

namespace Common {

using engine::Vec2;

namespace {

// The size of the texture in pixels and of the renderer's world bounds.
struct PictureScale {
  Vec2 world, pixels;
};
PictureScale ScaleOf(const engine::render::SpriteRenderer& sr) {
  // A renderer without a sprite or texture gives a pixel size of zero, which GetPxToWorldPos
  // divides by; that conversion needs a texture to be set.
  const auto& texture = sr.sprite ? sr.sprite->texture : nullptr;
  const Vec2 pixels = texture ? Vec2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())} : Vec2{};
  return {sr.Bounds().Size(), pixels};
}

}  // namespace

std::string Utils::TextureToBase64(const engine::render::Texture& t2d) {
  std::vector<std::uint8_t> png;
  std::string error;
  if (!engine::render::EncodePng(t2d, png, error)) {
    engine::Log::Error("TextureToBase64: {0}", error);
    return {};
  }
  return engine::crypto::Base64Encode(png);
}

engine::render::TexturePtr Utils::Base64ToTexture(std::string_view Base64STR) {
  auto bytes = engine::crypto::Base64Decode(Base64STR);
  if (!bytes) {
    engine::Log::Error("Base64ToTexture: the text is not Base64");
    return engine::render::TextureLibrary::MissingTexture();
  }
  auto texture = engine::render::Texture::Create(500, 500);
  std::string error;
  if (!engine::render::DecodeImage(*bytes, *texture, error)) {
    engine::Log::Error("Base64ToTexture: {0}", error);
    return engine::render::TextureLibrary::MissingTexture();
  }
  return texture;
}

engine::render::SpritePtr Utils::TextureToSprite(const engine::render::TexturePtr& tex) {
  return engine::render::Sprite::FromTexture(tex);
}

Vec2 Utils::GetPxToWorldPos(const engine::render::SpriteRenderer& sr, Vec2 wh) {
  const auto [size, tex] = ScaleOf(sr);
  // With bounds 4 wide and a texture 200 wide, pixel 150 gives 4 * 0.75 - 2 = 1.
  return {size.x * (wh.x / tex.x) - size.x * 0.5f, size.y * (wh.y / tex.y) - size.y * 0.5f};
}

Vec2 Utils::GetWorldToPxPos(const engine::render::SpriteRenderer& sr, Vec2 xy) {
  const auto [size, tex] = ScaleOf(sr);
  // The inverse step: offset 1 gives (1 + 2) / 4 * 200 = 150. The bounds must not be zero on
  // either axis.
  return {(xy.x + size.x * 0.5f) / size.x * tex.x, (xy.y + size.y * 0.5f) / size.y * tex.y};
}

}  // namespace Common

/*
 * Loads textures and sprites by name and keeps each one, so repeated requests share one object. A
 * sprite request goes through the texture request, then reads optional settings beside the
 * picture. Pictures decoded ahead are taken first, and the file is read only when there is none.
 * Entries that nobody else holds can be released on demand or by a hook on the frame loop, which
 * must outlive this library once it is set.
 */
#include "engine/render/TextureLibrary.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/scene/Assets.h"
#include "engine/scene/JsonMath.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <vector>
#include <stdexcept>

namespace engine::render {

TextureLibrary::TextureLibrary(std::filesystem::path folder, std::unique_ptr<PicturePrefetch> started)
    : folder_(std::move(folder)), prefetch_(std::move(started)) {}

TextureLibrary::~TextureLibrary() {
  // The hook captures this object, so it must not stay in the loop after it.
  if (loop_) loop_->RemoveHook(hook_);
}

std::size_t TextureLibrary::ReleaseUnused() {
  // A count of one means only the map holds the entry. Sprites go first because each holds its
  // texture; in the other order those textures would survive until the next call.
  std::erase_if(sprites_, [](const auto& entry) { return entry.second.use_count() == 1; });
  return std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureLibrary::ReleaseUnusedEvery(FrameLoop& loop, int frames) {
  // A second call replaces the earlier hook, so releases do not run at both rates.
  if (loop_) loop_->RemoveHook(hook_);
  loop_ = &loop;
  // The loop runs copies of its hooks: the count lives here.
  hook_ = loop.AddHook(FramePhase::Destroy, [this, frames] {
    if (++framesSinceRelease_ < frames) return;
    framesSinceRelease_ = 0;
    ReleaseUnused();
  });
}

void TextureLibrary::PrefetchNamedIn(const nlohmann::json& data) {
  if (!prefetch_) prefetch_ = std::make_unique<PicturePrefetch>(folder_);
  // Names already held are skipped, as GetTexture would answer them from the map and never take
  // the decoded picture.
  for (const std::string& name : PicturePrefetch::NamesIn(data))
    if (!textures_.contains(name)) prefetch_->Add(name);
}

TexturePtr TextureLibrary::MissingTexture() {
  auto texture = render::Texture::Create(2, 2);
  texture->Fill({1, 0, 1, 1});
  texture->SetName("missing");
  return texture;
}

TexturePtr TextureLibrary::GetTexture(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  auto texture = render::Texture::Create(0, 0);
  std::string error;
  if (auto decoded = prefetch_ ? prefetch_->Take(name) : std::nullopt) {
    texture->SetPixels(decoded->width, decoded->height, std::move(decoded->rgba));
  } else if (!LoadImageFile(folder_ / (name + ".png"), *texture, error)) {
    Log::Error("texture \"{0}\" could not be loaded ({1}); drawn magenta instead", name, error);
    texture = MissingTexture();
  }
  texture->SetName(name);
  textures_[name] = texture;
  return texture;
}

SpritePtr TextureLibrary::GetSprite(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  auto sprite = render::Sprite::FromTexture(GetTexture(name));
  // Settings are read before the sprite is shared, since callers get it as const.
  ReadSpriteMeta(folder_ / (name + ".json"), *sprite);
  sprites_[name] = sprite;
  return sprite;
}

void TextureLibrary::ReadSpriteMeta(const std::filesystem::path& path, render::Sprite& sprite) {
  std::ifstream in(path);
  if (!in) return;
  // With exceptions off, broken JSON gives a discarded value, which fails the object check below
  // and is logged like other bad settings.
  const auto meta = nlohmann::json::parse(in, nullptr, false);
  try {
    if (!meta.is_object()) throw std::invalid_argument("not a JSON object");
    if (auto it = meta.find("pivot"); it != meta.end()) sprite.pivot = it->get<Vec2>();
    const float ppu = meta.value("pixelsPerUnit", sprite.pixelsPerUnit);
    // Sizes are divided by this value, so zero would make them infinite and a negative one would
    // mirror the sprite.
    if (ppu <= 0) throw std::invalid_argument("pixelsPerUnit must be positive");
    sprite.pixelsPerUnit = ppu;
    if (auto it = meta.find("border"); it != meta.end()) {
      const auto b = it->get<std::vector<float>>();
      if (b.size() != 4 || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0)
        throw std::invalid_argument("border must be [left, bottom, right, top] in texels, none negative");
      sprite.border = {b[0], b[1], b[2], b[3]};
    }
  } catch (const std::exception& e) {
    Log::Error("sprite settings {0} are damaged ({1}); the defaults stay", path.string(), e.what());
  }
}

// The texture and sprite resolvers capture this library, so it must live as long as they can be
// called. Materials are not cached: each request for one of the two known shader names makes a new
// one, and other names give null.
void TextureLibrary::ResolveThrough(Assets& assets) {
  assets.SetResolver<render::Texture>([this](const std::string& name) { return GetTexture(name); });
  assets.SetResolver<render::Sprite>([this](const std::string& name) { return GetSprite(name); });
  assets.SetResolver<Material>([](const std::string& name) -> std::shared_ptr<const Material> {
    if (name != Material::kSpriteShader && name != Material::kFillShader) return nullptr;
    return std::make_shared<const Material>(name);
  });
}

}  // namespace engine::render

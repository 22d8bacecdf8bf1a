#include "engine/render/TextureLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/scene/Assets.h"

namespace engine::render {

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
  if (!LoadImageFile(folder_ / (name + ".png"), *texture, error)) {
    Log::Error("texture \"{0}\" could not be loaded ({1}); drawn magenta instead", name, error);
    texture = MissingTexture();
  }
  texture->SetName(name);
  textures_[name] = texture;
  return texture;
}

SpritePtr TextureLibrary::GetSprite(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  SpritePtr sprite = render::Sprite::FromTexture(GetTexture(name));
  sprites_[name] = sprite;
  return sprite;
}

void TextureLibrary::ResolveThrough(Assets& assets) {
  assets.SetResolver<render::Texture>([this](const std::string& name) { return GetTexture(name); });
  assets.SetResolver<render::Sprite>([this](const std::string& name) { return GetSprite(name); });
  assets.SetResolver<Material>([](const std::string& name) -> std::shared_ptr<const Material> {
    if (name != Material::kSpriteShader && name != Material::kFillShader) return nullptr;
    return std::make_shared<const Material>(name);
  });
}

}  // namespace engine::render

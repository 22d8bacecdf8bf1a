/*
 * Makes a sprite that covers a whole texture; given a null texture it still returns a sprite, with
 * an empty rectangle.
 */
#include "engine/render/Sprite.h"

namespace engine::render {

std::shared_ptr<Sprite> Sprite::FromTexture(const TexturePtr& texture, float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  if (texture)
    sprite->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

}  // namespace engine::render

/*
 * Cuts one picture into named sprites. The constructor hands each entry of the frame list to
 * AddFrame, which checks it and stores a sprite sharing the atlas's texture. Errors are caught for
 * each frame, so one bad entry does not stop the rest.
 */
#include "engine/resources/SpriteAtlas.h"

#include "engine/core/Log.h"
#include "engine/scene/JsonMath.h"

#include <stdexcept>

namespace engine::resources {

SpriteAtlas::SpriteAtlas(std::string name, render::TexturePtr texture, const nlohmann::json& frames)
    : name_(std::move(name)), texture_(std::move(texture)) {
  if (!frames.is_array()) {
    Log::Error("atlas {0}: the frame list is not a JSON list; it has no frames", name_);
    return;
  }
  for (const nlohmann::json& frame : frames) AddFrame(frame);
}

void SpriteAtlas::AddFrame(const nlohmann::json& frame) {
  try {
    const std::string name = frame.at("name").get<std::string>();
    const auto rect = frame.at("rect").get<std::array<float, 4>>();
    const auto [x, y, width, height] = rect;
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > static_cast<float>(texture_->Width()) ||
        y + height > static_cast<float>(texture_->Height()))
      throw std::invalid_argument("its rectangle does not fit the picture");
    // The rectangle is turned upside down below: in a picture 100 high, y 10 and height 20 give
    // 100 - 10 - 20 = 70.
    auto sprite = std::make_shared<render::Sprite>();
    sprite->texture = texture_;
    // Sprites count rows from the picture's lower-left corner.
    sprite->rect = {x, static_cast<float>(texture_->Height()) - y - height, width, height};
    if (auto pivot = frame.find("pivot"); pivot != frame.end()) sprite->pivot = pivot->get<Vec2>();
    // A repeated name replaces the earlier frame.
    sprites_[name] = std::move(sprite);
  } catch (const std::exception& e) {
    Log::Error("atlas {0}: the frame {1} is left out: {2}", name_, frame.dump(), e.what());
  }
}

render::SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace engine::resources

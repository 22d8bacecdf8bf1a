#pragma once
// A sprite atlas: one picture and a list of named frames cut from it. The list is JSON, one entry
// a frame: {"name": "Cs1", "rect": [x, y, width, height], "pivot": [x, y]} with the rectangle in
// pixels from the picture's top-left corner and the pivot as fractions of the frame (centre when
// left out). A frame that does not fit the picture is logged and left out.
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

namespace engine::resources {

class SpriteAtlas {
 public:
  SpriteAtlas(std::string name, render::TexturePtr texture, const nlohmann::json& frames);

  const std::string& Name() const { return name_; }
  const render::TexturePtr& Texture() const { return texture_; }
  std::size_t Count() const { return sprites_.size(); }
  // The frame named `name`, or null.
  render::SpritePtr GetSprite(std::string_view name) const;

 private:
  void AddFrame(const nlohmann::json& frame);

  std::string name_;
  render::TexturePtr texture_;
  std::map<std::string, render::SpritePtr, std::less<>> sprites_;
};

}  // namespace engine::resources

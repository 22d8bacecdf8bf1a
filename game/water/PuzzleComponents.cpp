#include "game/water/PuzzleComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/water/BottleColorItem.h"
#include "game/water/BottleItem.h"
#include "game/water/GameControl.h"

#include <fstream>
#include <map>

namespace Water {

namespace {

// A material in editor data: {"shader": "Fill", "floats": {"_U": 1}}.
engine::render::MaterialPtr ReadMaterial(engine::FieldReader& f, const std::string& key) {
  if (!f.Has(key)) return nullptr;
  const nlohmann::json& doc = f.Json().at(key);
  if (!doc.is_object()) {
    f.Bad(key, "a material is an object with \"shader\" and \"floats\"");
    return nullptr;
  }
  auto material = std::make_shared<engine::render::Material>(doc.value("shader", std::string(engine::render::Material::kSpriteShader)));
  if (auto floats = doc.find("floats"); floats != doc.end() && floats->is_object()) {
    for (const auto& [name, value] : floats->items()) {
      if (value.is_number()) material->SetFloat(name, value.get<float>());
      else f.Bad(key, "parameter \"" + name + "\" is not a number");
    }
  }
  return material;
}

// A picture of the built-in resources: "Textures/<name>.png", with its pixels per unit and pivot
// in "Textures/<name>.json" beside it.
std::shared_ptr<const engine::render::Sprite> LoadSprite(const engine::Assets& assets, const std::string& name) {
  std::filesystem::path base = assets.Path("resources/Textures") / name;
  auto texture = engine::render::Texture::Create(1, 1);
  std::string error;
  if (!engine::render::LoadImageFile(base.string() + ".png", *texture, error)) {
    engine::Log::Error("picture {0}: {1}", name, error);
    return nullptr;
  }
  texture->SetName(name);
  auto sprite = std::const_pointer_cast<engine::render::Sprite>(engine::render::Sprite::FromTexture(texture));
  std::ifstream in(base.string() + ".json");
  nlohmann::json meta = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json::object();
  if (meta.is_object()) {
    sprite->pixelsPerUnit = meta.value("pixelsPerUnit", 100.f);
    if (meta.contains("pivot")) sprite->pivot = meta["pivot"].get<engine::Vec2>();
  }
  return sprite;
}

}  // namespace

void RegisterDrawingComponents(engine::ComponentRegistry& registry, engine::Assets& assets) {
  auto cache = std::make_shared<std::map<std::string, std::shared_ptr<const engine::render::Sprite>>>();
  assets.SetResolver<engine::render::Sprite>([&assets, cache](const std::string& name) {
    auto it = cache->find(name);
    if (it == cache->end()) it = cache->emplace(name, LoadSprite(assets, name)).first;
    return it->second;
  });
  registry.Register<engine::render::SpriteRenderer>("SpriteRenderer", [](engine::render::SpriteRenderer& c, engine::FieldReader& f) {
    std::shared_ptr<const engine::render::Sprite> sprite;
    f.Asset("sprite", sprite);
    c.sprite = std::const_pointer_cast<engine::render::Sprite>(sprite);
    f.Read("color", c.color);
    f.Read("sortingOrder", c.sortingOrder);
    std::string mask;
    if (f.Read("maskInteraction", mask))
      c.maskInteraction = mask == "VisibleInsideMask" ? engine::render::MaskInteraction::VisibleInsideMask
                                                      : engine::render::MaskInteraction::None;
  });
  registry.Register<engine::render::SpriteMask>("SpriteMask", [](engine::render::SpriteMask& c, engine::FieldReader& f) {
    f.Read("pieces", c.pieces);
    f.Read("frontSortingOrder", c.frontSortingOrder);
    f.Read("backSortingOrder", c.backSortingOrder);
  });
  registry.Register<engine::render::LineRenderer>("LineRenderer", [](engine::render::LineRenderer& c, engine::FieldReader& f) {
    f.Read("width", c.width);
    f.Read("sortingOrder", c.sortingOrder);
  });
  registry.Register<engine::render::Camera>("Camera", [](engine::render::Camera& c, engine::FieldReader& f) {
    f.Read("orthographic", c.orthographic);
    f.Read("orthographicSize", c.orthographicSize);
    f.Read("backgroundColor", c.backgroundColor);
  });
}

void RegisterPuzzleComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameControl>("GameControl", [](GameControl& c, engine::FieldReader& f) {
    f.AssetList("bottleTemplates", c.bottleTemplates);
    f.Asset("lineTemplate", c.lineTemplate);
    if (auto material = ReadMaterial(f, "fillMat")) c.fillMat = material;
    f.Read("gapY", c.gapY);
    f.Read("colors", c.colors);
    f.AssetList("bgTexs", c.bgTexs);
    f.ComponentRef("bgImg", c.bgImg);
  });
  registry.Register<BottleItem>("BottleItem", [](BottleItem& c, engine::FieldReader& f) {
    f.Read("speed", c.speed);
    f.Read("rotSpeed", c.rotSpeed);
    f.ComponentRef("spriteMask", c.spriteMask);
    f.NodeRef("leftTr", c.leftTr);
    f.NodeRef("rightTr", c.rightTr);
    f.NodeRef("bottleImgTr", c.bottleImgTr);
    f.Asset("bottleColorTemplate", c.bottleColorTemplate);
    f.Read("rotValues", c.rotValues);
  });
  registry.Register<BottleColorItem>("BottleColorItem", [](BottleColorItem& c, engine::FieldReader& f) {
    f.ComponentRef("colorSpr", c.colorSpr);
  });
}

}  // namespace Water

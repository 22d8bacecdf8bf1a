#include "game/water/PuzzleComponents.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/water/BottleColorItem.h"
#include "game/water/BottleItem.h"
#include "game/water/GameControl.h"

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

}  // namespace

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

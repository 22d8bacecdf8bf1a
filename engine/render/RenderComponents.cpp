/*
 * Connects component names in editor data to functions that fill the matching object's fields
 * through a FieldReader. Each Register call pairs a type with its reader. Sprite renderers need
 * more than plain reads: the mask interaction is translated from text, and the material goes
 * through ReadMaterial.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::render {
namespace {

// "material": a material's name ("Sprite", "Fill"), or {"shader": ..., "floats": {name: value}}.
void ReadMaterial(SpriteRenderer& sr, FieldReader& f) {
  const auto& json = f.Json();
  auto it = json.find("material");
  // Without the key the renderer's material stays as it is.
  if (it == json.end()) return;
  if (it->is_string()) {
    std::shared_ptr<const Material> shared;
    f.Asset("material", shared);
    // Copies the values instead of keeping the pointer, so the renderer does not hold on to the
    // named asset.
    if (shared) sr.GetMaterial().CopyPropertiesFromMaterial(*shared);
    return;
  }
  if (!it->is_object()) {
    f.Bad("material", "expected a material name or an object");
    return;
  }
  Material material(it->value("shader", std::string(Material::kSpriteShader)));
  // Entries that are not numbers are skipped, and without an object under "floats" no parameter is
  // set.
  if (auto floats = it->find("floats"); floats != it->end() && floats->is_object())
    for (const auto& [name, value] : floats->items())
      if (value.is_number()) material.SetFloat(name, value.get<float>());
  // The copy replaces everything held before: {"shader": "Fill", "floats": {"_U": 0.25}} leaves _U
  // as the only parameter.
  sr.GetMaterial().CopyPropertiesFromMaterial(material);
}

}  // namespace

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera", [](Camera& c, FieldReader& f) {
    f.Read("orthographic", c.orthographic);
    f.Read("orthographicSize", c.orthographicSize);
    f.Read("fieldOfView", c.fieldOfView);
    f.Read("backgroundColor", c.backgroundColor);
  });
  registry.Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& c, FieldReader& f) {
    f.Asset("sprite", c.sprite);
    f.Read("color", c.color);
    f.Read("sortingOrder", c.sortingOrder);
    std::string interaction;
    if (f.Read("maskInteraction", interaction)) {
      // Text other than the two known names is reported and leaves the field at its earlier value.
      if (interaction == "VisibleInsideMask")
        c.maskInteraction = MaskInteraction::VisibleInsideMask;
      else if (interaction != "None")
        f.Bad("maskInteraction", "expected \"None\" or \"VisibleInsideMask\"");
    }
    ReadMaterial(c, f);
  });
  registry.Register<SpriteMask>("SpriteMask", [](SpriteMask& c, FieldReader& f) {
    f.Asset("sprite", c.sprite);
    f.Read("pieces", c.pieces);
    f.Read("frontSortingOrder", c.frontSortingOrder);
    f.Read("backSortingOrder", c.backSortingOrder);
  });
  registry.Register<LineRenderer>("LineRenderer", [](LineRenderer& c, FieldReader& f) {
    f.Read("positions", c.positions);
    f.Read("startColor", c.startColor);
    f.Read("endColor", c.endColor);
    f.Read("width", c.width);
    f.Read("sortingOrder", c.sortingOrder);
  });
}

}  // namespace engine::render

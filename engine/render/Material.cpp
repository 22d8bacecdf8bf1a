/*
 * Looks parameters up without inserting missing ones, and copies by replacing the shader and the
 * whole parameter map.
 */
#include "engine/render/Material.h"

namespace engine::render {

float Material::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.f : it->second;
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
  shader_ = other.shader_;
  floats_ = other.floats_;
}

}  // namespace engine::render

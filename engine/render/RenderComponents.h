#pragma once
// Names the drawing components and their fields for editor data.
namespace engine {
class ComponentRegistry;
}

namespace engine::render {

// "Camera", "SpriteRenderer", "SpriteMask", "LineRenderer".
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine::render

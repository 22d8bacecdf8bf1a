#pragma once
// Names the interface components and their fields for editor data.
namespace engine {
class ComponentRegistry;
}

namespace engine::ui {

// "Canvas", "GraphicRaycaster", "RectTransform", "Image".
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine::ui

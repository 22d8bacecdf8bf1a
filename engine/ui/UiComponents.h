#pragma once
// Names the interface components and their fields for editor data.
namespace engine {
class ComponentRegistry;
}

namespace engine::ui {

// "Canvas", "GraphicRaycaster", "RectTransform", "CanvasGroup", "RectMask2D",
// "VerticalLayoutGroup", "Image", "Text", "RichText", "Button", "InputField", "ScrollRect",
// "WorldText".
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine::ui

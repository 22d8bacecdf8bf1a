#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas", [](Canvas& c, FieldReader& f) {
    f.Read("sortingOrder", c.sortingOrder);
    f.Read("referenceResolution", c.referenceResolution);
    f.Read("matchWidthOrHeight", c.matchWidthOrHeight);
  });
  registry.Register<GraphicRaycaster>("GraphicRaycaster");
  registry.Register<RectTransform>("RectTransform", [](RectTransform& c, FieldReader& f) {
    f.Read("anchorMin", c.anchorMin);
    f.Read("anchorMax", c.anchorMax);
    f.Read("pivot", c.pivot);
    f.Read("anchoredPosition", c.anchoredPosition);
    f.Read("sizeDelta", c.sizeDelta);
  });
  registry.Register<Image>("Image", [](Image& c, FieldReader& f) {
    f.Asset("sprite", c.sprite);
    f.Read("color", c.color);
    f.Read("raycastTarget", c.raycastTarget);
    f.Read("tag", c.tag);
  });
}

}  // namespace engine::ui

/*
 * Registers the Common components under their type names, nearly all with a function that fills
 * the component's fields from its JSON. The button, text and image widgets first hand the reader
 * to the engine's function for the fields they share with its own widgets, then read what they
 * add.
 */
#include "packages/common/CommonComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiFields.h"
#include "packages/common/camera/CameraMgr.h"
#include "packages/common/camera/Cam_BoundsAnchors.h"
#include "packages/common/language/LanguageItem.h"
#include "packages/common/widgets/UIBgAdapter.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIImage.h"
#include "packages/common/widgets/UIText.h"
#include "packages/common/widgets/UITextPro.h"

namespace Common {

void RegisterCommonComponents(engine::ComponentRegistry& registry) {
  // "bounds": {"center": [x, y, z], "extents": [x, y, z]} (half extents).
  registry.Register<CameraMgr>("CameraMgr", [](CameraMgr& c, engine::FieldReader& f) {
    // Read by hand, as it is an object with parts of its own. A part left out keeps the value the
    // component already has: {"extents": [5, 3, 1]} leaves the center alone.
    if (auto it = f.Json().find("bounds"); it != f.Json().end()) {
      try {
        c.bounds.center = it->value("center", c.bounds.center);
        c.bounds.extents = it->value("extents", c.bounds.extents);
      } catch (const nlohmann::json::exception& e) {
        // Comes here when bounds is no object, or when a part cannot be converted. The center is
        // read first, so a fault in the extents leaves it already changed.
        f.Bad("bounds", e.what());
      }
    }
    f.ComponentRef("cam", c.cam);
    f.ComponentList("cams", c.cams);
    f.Read("isY", c.isY);
    f.Read("isIn", c.isIn);
    f.Read("dis", c.dis);
  });
  registry.Register<Cam_BoundsAnchors>("Cam_BoundsAnchors", [](Cam_BoundsAnchors& c, engine::FieldReader& f) {
    f.ComponentRef("cameraMgr", c.cameraMgr);
    f.Read("anchors", c.anchors);
  });
  registry.Register<UIButton>("UIButton", [](UIButton& c, engine::FieldReader& f) {
    engine::ui::ReadSelectable(c, f);
    f.Read("tag", c.tag);
    f.Read("clickAudioId", c.clickAudioId);
  });
  registry.Register<UIText>("UIText", [](UIText& c, engine::FieldReader& f) {
    engine::ui::ReadText(c, f);
    f.Read("key", c.key);
    f.Read("needUnderLine", c.needUnderLine);
    f.Read("lineColor", c.lineColor);
    f.Read("underLineWidth", c.underLineWidth);
    f.Read("underLineOffset", c.underLineOffset);
  });
  registry.Register<UITextPro>("UITextPro", [](UITextPro& c, engine::FieldReader& f) {
    engine::ui::ReadText(c, f);
    f.Read("key", c.key);
  });
  registry.Register<UIImage>("UIImage", [](UIImage& c, engine::FieldReader& f) { engine::ui::ReadGraphic(c, f); });
  registry.Register<UIBgAdapter>("UIBgAdapter");
  registry.Register<LanguageItem>("LanguageItem", [](LanguageItem& c, engine::FieldReader& f) { f.Read("key", c.key); });
}

}  // namespace Common

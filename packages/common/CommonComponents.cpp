#include "packages/common/CommonComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "packages/common/CameraMgr.h"
#include "packages/common/Cam_BoundsAnchors.h"

namespace Common {

void RegisterCommonComponents(engine::ComponentRegistry& registry) {
  // "bounds": {"center": [x, y, z], "extents": [x, y, z]} (half extents).
  registry.Register<CameraMgr>("CameraMgr", [](CameraMgr& c, engine::FieldReader& f) {
    if (auto it = f.Json().find("bounds"); it != f.Json().end()) {
      try {
        c.bounds.center = it->value("center", c.bounds.center);
        c.bounds.extents = it->value("extents", c.bounds.extents);
      } catch (const nlohmann::json::exception& e) {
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
}

}  // namespace Common

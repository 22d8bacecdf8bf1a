#include "packages/resframe/ResFrameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "packages/resframe/UIMgr.h"

namespace MarlResFrame::UI {

void RegisterResFrameComponents(engine::ComponentRegistry& registry) {
  registry.Register<UIMgr>("UIMgr", [](UIMgr& c, engine::FieldReader& f) {
    f.NodeList("layers", c.layers);
    if (f.Has("layers") && c.layers.size() != kUILayerCount) f.Bad("layers", "wants one node per layer, six in all");
  });
}

}  // namespace MarlResFrame::UI

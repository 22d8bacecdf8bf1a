/*
 * Ties three component types to the names used in scene data, each with a lambda that copies its
 * JSON fields into the component. Fields of the wrong shape are reported through the reader's Bad.
 */
#include "packages/resframe/ResFrameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/resframe/BaseLoad.h"
#include "packages/resframe/ResMgr.h"
#include "packages/resframe/UIMgr.h"

namespace MarlResFrame {

void RegisterResFrameComponents(engine::ComponentRegistry& registry) {
  registry.Register<Mgr::ResMgr>("ResMgr", [](Mgr::ResMgr& c, engine::FieldReader& f) {
    auto it = f.Json().find("loadType");
    // Without the field the component keeps its default, Resources.
    if (it == f.Json().end()) return;
    if (it->is_number_integer()) {
      c.loadType = static_cast<Mgr::LoadType>(it->get<std::int32_t>());
    } else if (auto type = it->is_string() ? Mgr::ParseLoadType(it->get<std::string>()) : std::nullopt) {
      c.loadType = *type;
    } else {
      f.Bad("loadType", "wants a load mode's name or number, not " + it->dump());
    }
  });
  registry.Register<BaseLoad>("BaseLoad", [](BaseLoad& c, engine::FieldReader& f) {
    f.ComponentRef("fill", c.fill);
    f.ComponentRef("text", c.text);
    f.ComponentRef("progressPercentageText", c.progressPercentageText);
    f.Read("nextScene", c.nextScene);
    // Assigned only when Read succeeds, so the component's own default survives otherwise.
    if (engine::Color alert; f.Read("alertColor", alert)) c.alertColor = alert;
  });
  registry.Register<UI::UIMgr>("UIMgr", [](UI::UIMgr& c, engine::FieldReader& f) {
    f.NodeList("layers", c.layers);
    if (f.Has("layers") && c.layers.size() != UI::kUILayerCount) f.Bad("layers", "wants one node per layer, six in all");
  });
}

}  // namespace MarlResFrame

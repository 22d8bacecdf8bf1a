#pragma once
// The view framework's component types, for editor data: "UIMgr" (its "layers", six node paths
// in UILayer order).
namespace engine {
class ComponentRegistry;
}

namespace MarlResFrame::UI {

void RegisterResFrameComponents(engine::ComponentRegistry& registry);

}  // namespace MarlResFrame::UI

#pragma once
// The resource framework's component types that scenes and templates name ("ResMgr" with its
// "loadType", a load mode's name or number; "UIMgr" with its "layers", six node paths in
// UILayer order; "BaseLoad" with the paths of its "fill" image, its "text" and
// "progressPercentageText" labels, and the "nextScene" a tap loads once it is ready).
namespace engine {
class ComponentRegistry;
}

namespace MarlResFrame {

void RegisterResFrameComponents(engine::ComponentRegistry& registry);

}  // namespace MarlResFrame

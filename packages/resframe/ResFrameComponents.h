#pragma once
// The resource framework's component types that scenes and templates name ("ResMgr" with its
// "loadType", a load mode's name or number; "UIMgr" with its "layers", six node paths in
// UILayer order).
namespace engine {
class ComponentRegistry;
}

namespace MarlResFrame {

void RegisterResFrameComponents(engine::ComponentRegistry& registry);

}  // namespace MarlResFrame

#pragma once
// The resource framework's component types that scenes name ("ResMgr" with its "loadType", a
// load mode's name or number).
namespace engine {
class ComponentRegistry;
}

namespace MarlResFrame {

void RegisterResFrameComponents(engine::ComponentRegistry& registry);

}  // namespace MarlResFrame

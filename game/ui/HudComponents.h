#pragma once
// Editor data of the HUD's own components: "HintButton" and "DeadEndPulse".
namespace engine {
class ComponentRegistry;
}

namespace GameUI {

void RegisterHudComponents(engine::ComponentRegistry& registry);

}  // namespace GameUI

#pragma once
// The HUD's dump keys: the step meter, the free undos and restart presses, and the ad requests.
namespace engine {
class ScriptRegistry;
}

namespace GameUI {

void AddHudScript(engine::ScriptRegistry& registry);

}  // namespace GameUI

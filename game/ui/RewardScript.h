#pragma once
// The reward popups' script command `claim` (claims whatever reward popup shows) and dump keys:
// the first-win marker, each reward popup's amounts and counters, and the icons in flight.
namespace engine {
class ScriptRegistry;
}

namespace GameUI {

void AddRewardScript(engine::ScriptRegistry& registry);

}  // namespace GameUI

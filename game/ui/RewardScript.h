#pragma once
// The reward popups' script commands `claim` (claims whatever reward popup shows) and `notice KEY`
// (the toast of a language key, as the facade shows it), and their dump keys:
// the first-win marker, each reward popup's amounts and counters, and the icons in flight.
namespace engine {
class ScriptRegistry;
}

namespace GameUI {

void AddRewardScript(engine::ScriptRegistry& registry);

}  // namespace GameUI

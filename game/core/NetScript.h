#pragma once
// The script command and dump keys of the network clock and the interstitial pacing:
// `clock +SECONDS`, `wait-net [SECONDS]`, and the dump keys `time` and `pacing`.
namespace engine {
class ScriptRegistry;
}

namespace Game {

void AddNetScript(engine::ScriptRegistry& scripts);

}  // namespace Game

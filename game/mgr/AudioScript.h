#pragma once
// The sound's dump keys: the three switches and the clips playing now.
namespace engine {
class ScriptRegistry;
}

namespace Game {

void AddAudioScript(engine::ScriptRegistry& registry);

}  // namespace Game

#pragma once
// The language's script command (`language NAME` changes it live) and dump key (the name of the
// language the texts are shown in).
namespace engine {
class ScriptRegistry;
}

namespace Game {

void AddLanguageScript(engine::ScriptRegistry& registry);

}  // namespace Game

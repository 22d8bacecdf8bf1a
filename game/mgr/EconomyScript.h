#pragma once
// The economy's dump keys: the three balances and the display currency.
namespace engine {
class ScriptRegistry;
}

namespace Game {

void AddEconomyScript(engine::ScriptRegistry& registry);

}  // namespace Game

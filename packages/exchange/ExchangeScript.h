#pragma once
// The prize exchange's dump key for scripts: "prizes".
namespace engine {
class ScriptRegistry;
}

namespace Exchange {

void AddExchangeScript(engine::ScriptRegistry& registry);

}  // namespace Exchange

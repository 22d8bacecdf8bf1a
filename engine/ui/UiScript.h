#pragma once
// The interface's script command: `type TEXT` types into the focused input field.
namespace engine {
class ScriptRegistry;
}

namespace engine::ui {

void AddUiScript(ScriptRegistry& registry);

}  // namespace engine::ui

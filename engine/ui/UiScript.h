#pragma once
// The interface's script commands: `type TEXT` types into the focused input field, `drag X1 Y1 X2
// Y2 FRAMES` presses at one pixel, moves to the other over FRAMES frames and releases there (a
// scroll list's drag), `wheel STEPS` turns the mouse wheel over the pointer.
namespace engine {
class ScriptRegistry;
}

namespace engine::ui {

void AddUiScript(ScriptRegistry& registry);

}  // namespace engine::ui

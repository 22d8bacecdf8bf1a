#pragma once
// The script's view of the interface: `tap-node PATH` taps the centre of a view's node
// ("UIGame/Root/Bottom/AddBt"), `open-view NAME` opens a registered view; the dump keys `views`
// (the shown views, back to front) and `texts` (each shown view's visible labels by path).
namespace engine {
class ScriptRegistry;
}

namespace MarlResFrame::UI {

void AddUIScript(engine::ScriptRegistry& registry);

}  // namespace MarlResFrame::UI

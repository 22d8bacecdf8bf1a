#pragma once
// The script's view of the content update: `wait-update [STATE] [SECONDS]` runs frames until the
// update reaches STATE (by default one it rests in: "version", "failed" or "ready"), letting real
// time pass for its transfers, for at most SECONDS of real time (default 30); the dump key
// `update` (BaseLoad::Describe), absent while no update runs.
namespace engine {
class ScriptRegistry;
}

namespace MarlResFrame {

void AddUpdateScript(engine::ScriptRegistry& registry);

}  // namespace MarlResFrame

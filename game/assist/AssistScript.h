#pragma once
// The hint's and the dead-end notice's script command and dump keys:
//   wait-solver [SECONDS]  waits, without running frames, until the board search has nothing to
//                          do (at most SECONDS of real time, default 30), then runs one frame
//   dump keys              hint ({"from": i, "to": j} while a hint shows, else null), deadEnd
namespace engine {
class ScriptRegistry;
}

namespace Water {

void AddAssistScript(engine::ScriptRegistry& registry);

}  // namespace Water

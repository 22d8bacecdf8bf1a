#pragma once
// The board's script command and dump keys:
//   tap-bottle I   taps the screen point over bottle I's home position
//   dump keys      level, step, selected, idle, undo, camera {orthoSize, boundsWidth},
//                  bottles [{units, x, y, out, beIn}] in board order (a unit a mystery level
//                  still hides is -1), symbols (the colour symbols switch)
namespace engine {
class ScriptRegistry;
}

namespace Water {

void AddPuzzleScript(engine::ScriptRegistry& registry);

}  // namespace Water

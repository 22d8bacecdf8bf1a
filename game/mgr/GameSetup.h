#pragma once
// Everything the game adds to the engine before its first scene: the host's services (and, when
// the program registered no host, a RecordingHost in its place), the component types its scenes
// and templates name, its script commands and dump keys, and the built-in values of the settings
// it and its packages read.
namespace engine {
class Engine;
}

namespace Game {

void Setup(engine::Engine& engine);

}  // namespace Game

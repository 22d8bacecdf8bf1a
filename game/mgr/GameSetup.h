#pragma once
// Everything the game adds to the engine before its first scene: the component types its scenes
// and templates name, and its script commands and dump keys.
namespace engine {
class Engine;
}

namespace Game {

void Setup(engine::Engine& engine);

}  // namespace Game

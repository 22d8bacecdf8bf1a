#pragma once
// The puzzle's component types, for editor data: "GameControl", "BottleItem", "BottleColorItem".
namespace engine {
class Assets;
class ComponentRegistry;
}

namespace Water {

void RegisterPuzzleComponents(engine::ComponentRegistry& registry);
// The engine's drawing components and picture assets ("Textures/<name>"), which
// the board's data names.
void RegisterDrawingComponents(engine::ComponentRegistry& registry, engine::Assets& assets);

}  // namespace Water

#pragma once
// The puzzle's component types, for editor data: "GameControl", "BottleItem", "BottleColorItem",
// "MysteryUnits", "UnitSymbols".
namespace engine {
class ComponentRegistry;
}

namespace Water {

void RegisterPuzzleComponents(engine::ComponentRegistry& registry);

}  // namespace Water

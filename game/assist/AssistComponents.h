#pragma once
// Editor data of the board's helpers: "HintControl" and "DeadEndWatch", placed beside the board.
namespace engine {
class ComponentRegistry;
}

namespace Water {

void RegisterAssistComponents(engine::ComponentRegistry& registry);

}  // namespace Water

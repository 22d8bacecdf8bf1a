/*
 * Ties the names used in editor data to the HUD's component classes; they must match that data
 * exactly.
 */
#include "game/ui/HudComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/DeadEndPulse.h"
#include "game/ui/HintButton.h"

namespace GameUI {

void RegisterHudComponents(engine::ComponentRegistry& registry) {
  registry.Register<HintButton>("HintButton");
  registry.Register<DeadEndPulse>("DeadEndPulse");
}

}  // namespace GameUI

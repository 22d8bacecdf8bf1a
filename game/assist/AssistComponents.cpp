/*
 * Ties the two helper component types to the names under which the registry knows them.
 */
#include "game/assist/AssistComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/assist/DeadEndWatch.h"
#include "game/assist/HintControl.h"

namespace Water {

void RegisterAssistComponents(engine::ComponentRegistry& registry) {
  registry.Register<HintControl>("HintControl");
  registry.Register<DeadEndWatch>("DeadEndWatch");
}

}  // namespace Water

#include "game/ui/DeadEndPulse.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "game/assist/DeadEndWatch.h"

#include <cmath>
#include <numbers>

namespace GameUI {

void DeadEndPulse::Awake() { SetWantsUpdate(true); }

void DeadEndPulse::Update() {
  const Water::DeadEndWatch* watch = Water::DeadEndWatch::Instance();
  const bool active = watch && watch->Active();
  if (!active && !pulsing_) return;
  pulsing_ = active;
  time_ = active ? time_ + engine::App::Current().GetTime().UnscaledDeltaTime() : 0;
  const float scale = 1 + kGrow * (0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * time_ / kPeriod));
  for (const char* name : kButtons) {
    engine::Node* button = GetNode().Find(name);
    if (!button) continue;
    const bool pulses = active && (name != kButtons[2] || watch->SuggestsBottle());
    const float s = pulses ? scale : 1.f;
    button->SetLocalScale({s, s, 1});
  }
}

}  // namespace GameUI

/*
 * Polls the dead-end watch every frame and turns its state into motion on the HUD's buttons. One
 * clock drives the rings and the icons, so they stay in step, and rings are built the first time
 * their button pulses, then kept and only hidden.
 */
#include "game/ui/DeadEndPulse.h"

#include "engine/core/App.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/assist/DeadEndWatch.h"

#include <cmath>
#include <numbers>

namespace GameUI {

void DeadEndPulse::Awake() { SetWantsUpdate(true); }

engine::Node* DeadEndPulse::MakeRing(engine::Node& button) {
  const auto* place = button.GetComponent<engine::ui::RectTransform>();
  if (!place) return nullptr;
  engine::Node& ring = engine::Node::Create(button.Name() + "Pulse", button.Parent());
  ring.AddComponent<engine::ui::RectTransform>().CopyLayout(*place);
  auto& image = ring.AddComponent<engine::ui::Image>();
  image.sprite = engine::Assets::Current().Resolve<engine::render::Sprite>(kRingSprite);
  // The ring is wider than its button, so it must not take taps meant for what lies around it.
  image.raycastTarget = false;
  image.preserveAspect = true;
  // Behind its button.
  ring.SetSiblingIndex(button.GetSiblingIndex());
  // Update shows it in the same pass that asked for it.
  ring.SetActive(false);
  return &ring;
}

void DeadEndPulse::Update() {
  const Water::DeadEndWatch* watch = Water::DeadEndWatch::Instance();
  const bool active = watch && watch->Active();
  // The first frame after the notice ends still gets through, because pulsing_ is set; it hides
  // the rings and puts the icons back to scale 1. Later frames stop here.
  if (!active && !pulsing_) return;
  pulsing_ = active;
  // Unscaled, so a change of the game's time scale doesn't slow the pulse; back at 0, the next
  // notice starts with a fresh one.
  time_ = active ? time_ + engine::App::Current().GetTime().UnscaledDeltaTime() : 0;
  const float phase = std::fmod(time_, kPeriod) / kPeriod;  // 0 to 1 through a pulse
  // Phase 0 gives 1, phase 0.5 (0.45 s) gives 1.12 and phase 1 gives 1 again, so the icon doesn't
  // jump when a pulse restarts.
  const float throb = 1 + kIconGrow * (0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase));
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    engine::Node* button = GetNode().Find(kButtons[i]);
    if (!button) continue;
    // Only the last entry, the add-bottle button, depends on the suggestion. Testing active first
    // also keeps a null watch from being read.
    const bool pulses = active && (i + 1 < kButtons.size() || watch->SuggestsBottle());
    if (pulses && !rings_[i]) rings_[i] = MakeRing(*button);
    if (engine::Node* ring = rings_[i]) {
      ring->SetActive(pulses);
      // Halfway through a pulse the ring is 1.4 times its size at opacity 0.75; it reaches opacity
      // 0 at full width, which hides the jump back to size 1.
      const float grown = 1 + kRingGrowth * phase;
      ring->SetLocalScale({grown, grown, 1});
      if (auto* image = ring->GetComponent<engine::ui::Image>()) image->color = {1, 0.85f, 0.35f, 1 - phase * phase};
    }
    if (engine::Node* icon = button->Find("Icon")) {
      const float s = pulses ? throb : 1.f;
      icon->SetLocalScale({s, s, 1});
    }
  }
}

}  // namespace GameUI

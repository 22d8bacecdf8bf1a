#pragma once
// The HUD's answer to the dead-end notice: while it stands, the undo and restart buttons (and the
// add-bottle button when the notice suggests it) call for a tap: a golden ring swells and fades
// behind each, again and again, and its icon throbs; a change of board ends it.
#include "engine/scene/Component.h"

#include <array>

namespace engine {
class Node;
}

namespace GameUI {

class DeadEndPulse : public engine::Component {
 public:
  static constexpr float kPeriod = 0.9f;     // seconds a pulse
  static constexpr float kRingGrowth = 0.8f;  // a ring ends this much wider than its button
  static constexpr float kIconGrow = 0.12f;  // the share an icon grows at the pulse's height
  static constexpr const char* kRingSprite = "UI/UI_PulseRing";
  // Children of this node that pulse: undo and restart always, add-bottle when suggested.
  static constexpr std::array<const char*, 3> kButtons{"WithdrawBt", "RestartBt", "AddBt"};

 protected:
  void Awake() override;
  void Update() override;

 private:
  // A ring behind the button, sized as it is, hidden.
  engine::Node* MakeRing(engine::Node& button);

  float time_ = 0;
  bool pulsing_ = false;
  std::array<engine::Node*, kButtons.size()> rings_{};
};

}  // namespace GameUI

#pragma once
// The HUD's answer to the dead-end notice: while it stands, the undo and restart buttons (and the
// add-bottle button when the notice suggests it) pulse, until a change of board ends it.
#include "engine/scene/Component.h"

#include <array>

namespace GameUI {

class DeadEndPulse : public engine::Component {
 public:
  static constexpr float kPeriod = 0.9f;  // seconds a pulse
  static constexpr float kGrow = 0.1f;    // the share a button grows at the pulse's height
  // Children of this node that pulse: undo and restart always, add-bottle when suggested.
  static constexpr std::array<const char*, 3> kButtons{"WithdrawBt", "RestartBt", "AddBt"};

 protected:
  void Awake() override;
  void Update() override;

 private:
  float time_ = 0;
  bool pulsing_ = false;
};

}  // namespace GameUI

#pragma once
// The HUD's hint button (a bulb): a rewarded ad of placement Hint, then the hint of the board as
// it stands. On a board already known to be dead it shows the dead-end notice again instead, for
// free; while a hint is on its way or showing it does nothing.
#include "engine/scene/Component.h"

namespace GameUI {

class HintButton : public engine::Component {
 public:
  void Press();

 protected:
  void Start() override;
};

}  // namespace GameUI

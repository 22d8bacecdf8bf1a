#pragma once
// The loading scene's entry component: sets the frame rate, runs the one-time initialisation,
// starts the network time sync and moves on to the game scene.
#include "engine/scene/Component.h"

namespace Game {

class LoadControl : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace Game

#pragma once
// The loading scene's entry component: sets the frame rate, runs the one-time initialisation
// and opens the loading view, which takes the game on from there.
#include "engine/scene/Component.h"

namespace Game {

class LoadControl : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace Game

#pragma once
// The loading scene's entry component: sets the frame rate, runs the one-time initialisation
// and opens the loading view, which takes the game on from there. A loading view that cannot be
// shown (its template missing or unusable) is logged, and the game goes on to the board without
// it: the time sync starts and the scene fades into the game.
#include "engine/scene/Component.h"

namespace Game {

class LoadControl : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace Game

#pragma once
// The loading scene's entry component: sets the frame rate, runs the one-time initialisation,
// opens the loading view, which takes the game on from there, and tells the host the game has
// started (after which debug lines stop). A loading view that cannot be shown (its template
// missing or unusable) is logged, and the game goes on to the board without it: the time sync
// starts, the host hears the game is entered and the scene fades into the game.
#include "engine/scene/Component.h"

namespace Game {

class LoadControl : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace Game

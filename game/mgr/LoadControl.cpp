#include "game/mgr/LoadControl.h"

#include "engine/core/App.h"
#include "game/core/SceneType.h"
#include "game/core/Transition.h"
#include "game/mgr/GameMgr.h"

namespace Game {

void LoadControl::Start() {
  engine::App::Current().GetTime().SetTargetFrameRate(60);
  GameMgr::Init(false);
  Transition::LoadScene(SceneType::Game, nullptr, 0.5f, true);
}

}  // namespace Game

#include "game/mgr/LoadControl.h"

#include "engine/core/App.h"
#include "game/core/SceneType.h"
#include "game/core/ServerMgr.h"
#include "game/core/Transition.h"
#include "game/mgr/GameMgr.h"

namespace Game {

void LoadControl::Start() {
  engine::App::Current().GetTime().SetTargetFrameRate(60);
  GameMgr::Init(false);
  ServerMgr::Instance().SyncNewTime(false);  // the network clock's first sync
  Transition::LoadScene(SceneType::Game, nullptr, 0.5f, true);
}

}  // namespace Game

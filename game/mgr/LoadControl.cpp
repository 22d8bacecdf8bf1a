#include "game/mgr/LoadControl.h"

#include "engine/core/App.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SceneType.h"
#include "game/mgr/GameMgr.h"

#include <string>

namespace Game {

void LoadControl::Start() {
  engine::App::Current().GetTime().SetTargetFrameRate(60);
  GameMgr::Init(false);
  engine::SceneManager::Current().LoadScene(std::string(SceneTypeName(SceneType::Game)));
}

}  // namespace Game

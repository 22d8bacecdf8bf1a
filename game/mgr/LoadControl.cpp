#include "game/mgr/LoadControl.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "game/core/ServerMgr.h"
#include "game/core/Transition.h"
#include "game/mgr/GameMgr.h"
#include "game/ui/UILoad.h"
#include "packages/resframe/UIMgr.h"

namespace Game {

void LoadControl::Start() {
  engine::App::Current().GetTime().SetTargetFrameRate(60);
  GameMgr::Init(false);
  // The loading view fills its bar, syncs the network clock and moves on to the game scene.
  if (MarlResFrame::UI::UIMgr::OpenUI<GameUI::UILoad>().IsShow()) return;
  engine::Log::Error("the loading view UILoad cannot be shown; the game goes on to the board without it");
  ServerMgr::Instance().SyncNewTime(false);
  Transition::LoadScene(SceneType::Game, nullptr, GameUI::UILoad::kFadeSeconds, true);
}

}  // namespace Game

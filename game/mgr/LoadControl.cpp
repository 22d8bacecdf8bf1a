#include "game/mgr/LoadControl.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "game/core/ServerMgr.h"
#include "game/core/Transition.h"
#include "game/mgr/GameMgr.h"
#include "game/ui/UILoad.h"
#include "packages/platform/GameToPlatform.h"
#include "packages/resframe/UIMgr.h"

namespace Game {

void LoadControl::Start() {
  engine::App::Current().GetTime().SetTargetFrameRate(60);
  GameMgr::Init(false);
  // The loading view fills its bar, syncs the network clock and moves on to the game scene.
  const bool shown = MarlResFrame::UI::UIMgr::OpenUI<GameUI::UILoad>().IsShow();
  if (!shown) engine::Log::Error("the loading view UILoad cannot be shown; the game goes on to the board without it");
  MarlPlatform::GameToPlatform::Instance().EnterApp();
  if (shown) return;
  // What the view would have done, at once: the time sync, the host told, the fade into the game.
  ServerMgr::Instance().SyncNewTime(false);
  MarlPlatform::GameToPlatform::Instance().EnterGame();
  Transition::LoadScene(SceneType::Game, nullptr, GameUI::UILoad::kFadeSeconds, true);
}

}  // namespace Game

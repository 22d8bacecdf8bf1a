#include "game/mgr/LoadControl.h"

#include "engine/core/App.h"
#include "game/mgr/GameMgr.h"
#include "game/ui/UILoad.h"
#include "packages/platform/GameToPlatform.h"
#include "packages/resframe/UIMgr.h"

namespace Game {

void LoadControl::Start() {
  engine::App::Current().GetTime().SetTargetFrameRate(60);
  GameMgr::Init(false);
  // The loading view fills its bar, syncs the network clock and moves on to the game scene.
  MarlResFrame::UI::UIMgr::OpenUI<GameUI::UILoad>();
  MarlPlatform::GameToPlatform::Instance().EnterApp();
}

}  // namespace Game

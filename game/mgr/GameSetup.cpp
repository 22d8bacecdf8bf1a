#include "game/mgr/GameSetup.h"

#include "engine/boot/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/NetScript.h"
#include "game/mgr/GameMgr.h"
#include "game/mgr/LoadControl.h"
#include "game/ui/UISample.h"
#include "game/water/PuzzleComponents.h"
#include "game/water/PuzzleScript.h"
#include "packages/common/CommonComponents.h"
#include "packages/resframe/ResFrameComponents.h"
#include "packages/resframe/UIMgr.h"
#include "packages/resframe/UIScript.h"

namespace Game {

void Setup(engine::Engine& engine) {
  engine::ComponentRegistry& components = engine.Components();
  components.Register<GameMgr>("GameMgr");
  components.Register<LoadControl>("LoadControl");
  Water::RegisterPuzzleComponents(components);
  Common::RegisterCommonComponents(components);
  MarlResFrame::UI::RegisterResFrameComponents(components);
  Water::AddPuzzleScript(engine.Scripts());
  AddNetScript(engine.Scripts());
  MarlResFrame::UI::AddUIScript(engine.Scripts());
  MarlResFrame::UI::UIMgr::RegisterView<GameUI::UISample>();
}

}  // namespace Game

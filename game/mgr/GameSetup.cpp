/*
 * Wires the game into the engine in a single call. The host services come first, then the
 * component types, then script commands and views, and finally the settings' built-in values.
 * Nearly everything here is registration: types are tied to names, and functions are stored for
 * later use. A new component type, view, command or setting needs its line here before scenes,
 * templates or scripts can use it.
 */
#include "game/mgr/GameSetup.h"

#include "engine/boot/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/NetScript.h"
#include "game/core/PlatformToGame.h"
#include "game/mgr/AudioScript.h"
#include "game/mgr/EconomyScript.h"
#include "game/mgr/GameMgr.h"
#include "game/mgr/LanguageScript.h"
#include "game/mgr/LoadControl.h"
#include "game/ui/HudScript.h"
#include "game/ui/RewardScript.h"
#include "game/ui/UIGame.h"
#include "game/ui/UINetError.h"
#include "game/ui/UISample.h"
#include "game/ui/UISetting.h"
#include "game/ui/UITest.h"
#include "game/ui/UIStep.h"
#include "game/ui/UIWin.h"
#include "game/water/GameControl.h"
#include "game/water/LevelFile.h"
#include "game/water/PuzzleComponents.h"
#include "game/water/PuzzleScript.h"
#include "packages/common/CommonComponents.h"
#include "host/HostClasses.h"
#include "host/HostMessages.h"
#include "host/RecordingHost.h"
#include "packages/common/util/CommonSettings.h"
#include "packages/exchange/ExchangeScript.h"
#include "packages/exchange/UIExchange.h"
#include "packages/platform/GameToPlatform.h"
#include "packages/platform/PlatformSettings.h"
#include "packages/resframe/ResFrameComponents.h"
#include "packages/resframe/UIMgr.h"
#include "packages/resframe/UIScript.h"
#include "packages/resframe/UpdateScript.h"

namespace Game {

void Setup(engine::Engine& engine) {
  // The host the program brought, or one that records every call and answers false and nothing.
  host::HostClasses::Install(engine.GetApp());
  // Messages from the host travel the other way from the class calls above: they come in to
  // receivers such as PlatformToGame.
  host::HostMessages::Install(engine.GetApp());
  // Find() is dereferenced without a check, which relies on the Install above having run. The
  // recording host is added just when no class is found under kHostClass, so a host the program
  // brought is not replaced.
  if (!host::HostClasses::Find()->FindClass(MarlPlatform::GameToPlatform::kHostClass))
    host::RecordingHost::Install(engine.GetApp(), MarlPlatform::GameToPlatform::kHostClass);
  engine::ComponentRegistry& components = engine.Components();
  // The string is the name scene files use for the type; changing it here without changing the
  // scenes breaks the link between them.
  components.Register<GameMgr>("GameMgr");
  components.Register<LoadControl>("LoadControl");
  components.Register<PlatformToGame>("PlatformToGame");
  Water::RegisterPuzzleComponents(components);
  Common::RegisterCommonComponents(components);
  MarlResFrame::RegisterResFrameComponents(components);
  Water::AddPuzzleScript(engine.Scripts());
  Game::AddEconomyScript(engine.Scripts());
  AddNetScript(engine.Scripts());
  MarlResFrame::UI::AddUIScript(engine.Scripts());
  MarlResFrame::AddUpdateScript(engine.Scripts());
  // A view is registered by its type, and code elsewhere opens it by that same type through UIMgr.
  MarlResFrame::UI::UIMgr::RegisterView<GameUI::UISample>();
  // The developer's way in: no screen of the game opens the panel.
  MarlResFrame::UI::UIMgr::RegisterView<GameUI::UITest>();
  // The key is tied to the view type registered just above.
  MarlResFrame::UI::UIMgr::SetViewKey<GameUI::UITest>(engine::Key::F12);
  GameUI::AddRewardScript(engine.Scripts());
  MarlResFrame::UI::UIMgr::RegisterView<GameUI::UIWin>();
  MarlResFrame::UI::UIMgr::RegisterView<UIStep>();
  MarlResFrame::UI::UIMgr::RegisterView<GameUI::UISetting>();
  MarlResFrame::UI::UIMgr::RegisterView<GameUI::UINetError>();
  MarlResFrame::UI::UIMgr::RegisterView<Exchange::UIExchange>();
  Exchange::AddExchangeScript(engine.Scripts());
  GameUI::AddHudScript(engine.Scripts());
  // Stored as a function, so the HUD view is fetched when the puzzle asks for it and not here,
  // before the first scene exists.
  Water::GameControl::SetHud([] { return &MarlResFrame::UI::UIMgr::GetUI<GameUI::UIGame>(); });
  Game::AddAudioScript(engine.Scripts());
  Game::AddLanguageScript(engine.Scripts());
  engine::Settings& settings = engine.GetApp().GetSettings();
  // The two packages and the level file each register their own keys, which keeps a setting's name
  // and default beside the code that owns it.
  Common::RegisterCommonSettings(settings);
  MarlPlatform::PlatformSettings::Register(settings);
  Water::LevelFile::RegisterKey(settings);
}

}  // namespace Game

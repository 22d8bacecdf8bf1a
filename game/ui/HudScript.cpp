/*
 * Adds the HUD's dump keys. The step meter and the ad list come from their singletons, while the
 * two counts need the live UIGame view and go through a shared lookup that can come back empty.
 */
#include "game/ui/HudScript.h"

#include "engine/script/ScriptRegistry.h"
#include "game/core/GamePrefs.h"
#include "game/core/AdRecord.h"
#include "game/ui/UIGame.h"
#include "packages/resframe/UIMgr.h"

namespace GameUI {

void AddHudScript(engine::ScriptRegistry& registry) {
  using Json = nlohmann::ordered_json;
  // Null until the first board has made the HUD.
  const auto hud = []() -> const UIGame* {
    // The manager may not exist yet, and dynamic_cast gives null both for a null view and for one
    // of another type.
    auto* manager = MarlResFrame::UI::UIMgr::Peek();
    auto* view = manager ? dynamic_cast<const UIGame*>(manager->FindView("UIGame")) : nullptr;
    // A view that exists but is not initialised counts as absent, so its counts are not read too
    // early.
    return view && view->IsInit() ? view : nullptr;
  };
  registry.AddDump("curStep", [] { return Json(GamePrefs::Instance().CurStep()); });
  // The lookup is captured by copy, because the local would be gone by the time the dump runs.
  registry.AddDump("withdrawCount", [hud] {
    const UIGame* view = hud();
    return view ? Json(view->WithdrawCount()) : Json(nullptr);
  });
  registry.AddDump("restartCount", [hud] {
    const UIGame* view = hud();
    return view ? Json(view->RestartCount()) : Json(nullptr);
  });
  registry.AddDump("ads", [] {
    Json ads = Json::array();
    // Requests keep the order of the record; one without an answer stays in the list with a null
    // answer.
    for (const AdRecord::Entry& entry : AdRecord::Instance().Entries())
      ads.push_back({{"request", entry.request}, {"answer", entry.answer ? Json(*entry.answer) : Json(nullptr)}});
    return ads;
  });
}

}  // namespace GameUI

#include "game/ui/RewardScript.h"

#include "engine/script/ScriptRegistry.h"
#include "game/core/GamePrefs.h"
#include "game/ui/UIFly.h"
#include "game/ui/UIStep.h"
#include "game/ui/UIWin.h"
#include "packages/resframe/UIMgr.h"

#include <nlohmann/json.hpp>

namespace GameUI {
namespace {

using Json = nlohmann::ordered_json;

Json Popup(const UIWin& view) {
  return Json{{"shown", view.IsShow()},    {"reward", view.Reward()},     {"rewardAd", view.RewardAd()},
              {"isAd", view.IsAd()},       {"isInterAd", view.IsInterAd()}, {"isNextInterAd", view.IsNextInterAd()},
              {"click", view.Click()},     {"noClick", view.NoClick()}};
}

// The popup of class T when the manager has made it.
template <typename T>
const T* Made() {
  const auto* mgr = MarlResFrame::UI::UIMgr::Peek();
  return mgr ? dynamic_cast<const T*>(mgr->FindView(Common::SimpleClassName<T>())) : nullptr;
}

}  // namespace

void AddRewardScript(engine::ScriptRegistry& registry) {
  registry.AddDump("isFirstWin", [] { return Json(GamePrefs::Instance().IsFirstWin()); });
  registry.AddDump("rewards", [] {
    Json all = Json::object();
    if (const auto* win = Made<UIWin>()) all["UIWin"] = Popup(*win);
    if (const auto* step = Made<UIStep>()) all["UIStep"] = Popup(*step);
    return all;
  });
  registry.AddDump("flying", [] {
    const auto* fly = Made<UIFly>();
    return Json(fly ? fly->Flying() : 0);
  });
}

}  // namespace GameUI

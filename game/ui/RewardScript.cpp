#include "game/ui/RewardScript.h"

#include "engine/script/ScriptContext.h"
#include "engine/script/ScriptRegistry.h"
#include "engine/ui/UiLayout.h"
#include "game/core/GamePrefs.h"
#include "game/ui/UIFly.h"
#include "game/ui/UIStep.h"
#include "game/ui/UIWin.h"
#include "host/desktop/DesktopHost.h"
#include "packages/common/model/AppFace.h"
#include "packages/resframe/UIMgr.h"

#include <nlohmann/json.hpp>

#include <algorithm>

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

// The shown reward popup in front (a step reward opens over a win), or null.
UIWin* FrontPopup() {
  auto* mgr = MarlResFrame::UI::UIMgr::Peek();
  if (!mgr) return nullptr;
  const auto shown = mgr->ShownViews();
  for (auto view = shown.rbegin(); view != shown.rend(); ++view)
    if (auto* popup = dynamic_cast<UIWin*>(*view)) return popup;
  return nullptr;
}

// A full-screen stand-in ad of the desktop host shows.
bool AdPlaying() {
  const host::DesktopHost* desktop = host::DesktopHost::Find();
  if (!desktop) return false;
  const auto shown = desktop->ShownAds();
  return std::any_of(shown.begin(), shown.end(), [](const auto& ad) { return ad.kind != "Banner"; });
}

// Taps the claim button of every reward popup that shows, front first, each once it has scaled in,
// and runs until each has gone; throws when a claim leaves its popup up (a refused ad).
void Claim(engine::ScriptContext& ctx) {
  constexpr double kScaleIn = 0.3;
  constexpr int kMaxFrames = 120;
  for (UIWin* popup = FrontPopup(); popup; popup = FrontPopup()) {
    ctx.Wait(kScaleIn);
    const engine::Node* bt = popup->ViewNode()->Find("Root/AdBt");
    const auto placement = bt ? engine::ui::UiLayout::Find(*bt) : std::nullopt;
    if (!placement) throw engine::ScriptError(popup->ClassName() + " has no claim button to tap");
    ctx.Tap(placement->CanvasCenter() * engine::ui::UiLayout::ScaleAbove(*bt));
    // A stand-in ad the claim asked for plays to its end before the popup goes.
    int frames = 0;
    for (; frames < kMaxFrames && popup->ViewNode()->ActiveSelf(); frames += AdPlaying() ? 0 : 1) ctx.Frames(1);
    if (frames == kMaxFrames) throw engine::ScriptError("the claim left " + popup->ClassName() + " up");
  }
}

}  // namespace

void AddRewardScript(engine::ScriptRegistry& registry) {
  registry.AddCommand("claim", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    args.Expect(0);
    return Claim;
  });
  registry.AddCommand("notice KEY", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    args.Expect(1);
    const std::string key = args.Text(0);
    return [key](engine::ScriptContext& ctx) {
      Common::AppFace::Instance().Notice(key);
      ctx.Frames(1);
    };
  });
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

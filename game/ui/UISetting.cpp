/*
 * Connects the popup's switches to settings kept elsewhere. Each handler writes the opposite of
 * the stored value and then calls Refresh, which reads all four back and redraws them, so the view
 * holds no copy that could drift from the store. OnShow does the same redraw, picking up changes
 * made while the popup was closed.
 */
#include "game/ui/UISetting.h"

#include "engine/core/Browser.h"
#include "game/tbl/TBL_Server.h"
#include "game/water/UnitSymbols.h"
#include "packages/common/audio/AudioMgr.h"
#include "packages/common/widgets/UIButton.h"

#include <fmt/format.h>

namespace GameUI {

using Common::AudioMgr;

void UISetting::OnInit() {
  UIBase_Size::OnInit();
  if (auto* bt = Find<UIButton>("Root/Panel/CloseBt")) bt->OnClick([this] { Close(); });
  if (auto* bt = Find<UIButton>("Root/Panel/Layout/Music/Bt")) bt->OnClick([this] { Music(); });
  if (auto* bt = Find<UIButton>("Root/Panel/Layout/Sound/Bt")) bt->OnClick([this] { Sound(); });
  if (auto* bt = Find<UIButton>("Root/Panel/Layout/Vibrate/Bt")) bt->OnClick([this] { Vibrate(); });
  if (auto* bt = Find<UIButton>("Root/Panel/Layout/Symbols/Bt")) bt->OnClick([this] { Symbols(); });
  if (auto* bt = Find<UIButton>("Root/Panel/UIText")) bt->OnClick([this] { P(); });
}

void UISetting::OnShow() { Refresh(); }

void UISetting::Refresh() {
  ShowSwitch("Music", AudioMgr::orMusic());
  ShowSwitch("Sound", AudioMgr::orSound());
  ShowSwitch("Vibrate", AudioMgr::orVibrate());
  ShowSwitch("Symbols", Water::UnitSymbols::On());
}

// The name is part of the node path, so it must match the layout: "Music" leads to
// Root/Panel/Layout/Music/Bt, where one of the children On and Off is shown and the other hidden.
void UISetting::ShowSwitch(const char* name, bool on) {
  const std::string path = fmt::format("Root/Panel/Layout/{0}/Bt", name);
  if (engine::Node* node = Find(path + "/On")) node->SetActive(on);
  if (engine::Node* node = Find(path + "/Off")) node->SetActive(!on);
}

void UISetting::Vibrate() {
  AudioMgr::SetOrVibrate(!AudioMgr::orVibrate());
  Refresh();
}

void UISetting::Sound() {
  AudioMgr::SetOrSound(!AudioMgr::orSound());
  Refresh();
}

void UISetting::Symbols() {
  Water::UnitSymbols::SetOn(!Water::UnitSymbols::On());
  Refresh();
}

void UISetting::Music() {
  AudioMgr::SetOrMusic(!AudioMgr::orMusic());
  Refresh();
  // Reads the setting after the flip, so this branch acts on the new state.
  if (AudioMgr::orMusic())
    AudioMgr::PlayCurBGM();
  else
    AudioMgr::PauseAllBGM();
}

void UISetting::P() { engine::Browser::OpenUrl(TBL_Server::Instance().Url(TBL_Server::kLinkRow)); }

}  // namespace GameUI

/*
 * Runs the loading bar from first show to the hand-over into the game scene. OnShow sets the
 * acceleration, asks for the network time and starts the read-ahead routine, while OnUpdate
 * integrates speed into progress each frame. Signals arrive through UpdateData and can raise the
 * acceleration. The frame after progress reaches 1 sets isLoadEnd, the gate LoadGameScene checks
 * before it tells the host and starts the fade.
 */
#include "game/ui/UILoad.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/core/AF_Earn.h"
#include "game/core/GameModel.h"
#include "game/core/ServerMgr.h"
#include "game/core/Transition.h"
#include "game/water/LevelMgr.h"
#include "packages/common/audio/AudioMgr.h"
#include "packages/common/audio/TBL_Audio.h"
#include "packages/common/widgets/UITextPro.h"
#include "packages/platform/GameToPlatform.h"
#include "packages/resframe/ResMgr.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace GameUI {

void UILoad::OnInit() {
  GameModel::Instance().RegisterDataUpdate(this);
  fillText = FindText<UITextPro>("Root/Fill/Text");
  fillImg = Find<engine::ui::Image>("Root/Fill/FillImg");
}

void UILoad::OnShow() {
  // The start speed of 0.2 gives an acceleration of (1 - 0.4) * 0.5 = 0.3. Four seconds are 2 on
  // the halved clock, so the bar covers 0.2 * 2 + 0.3 * 2 * 2 / 2 = 1.
  progress = 0;
  // With the half-speed clock below, progress reaches exactly 1 after 4 seconds.
  acc1 = (1 - 2 * speed) * 2 * 0.25f;
  SetIsUpdate(true);
  ServerMgr::Instance().SyncNewTime(false);
  if (AF_Earn::Instance().AF_EarnSwitch() != 0) OnAttribution();
  StartCor(ReadAheadIE());
}

engine::Routine UILoad::ReadAheadIE() {
  co_await engine::WaitForEndOfFrame{};
  Water::LevelMgr::Instance();
  co_await engine::WaitForEndOfFrame{};
  // The HUD's pictures decode on a worker while the bar fills.
  if (auto hud = MarlResFrame::Mgr::ResMgr::LoadAb<engine::Template>(MarlResFrame::Mgr::ABType::UI, "UIGame"))
    engine::App::Current().Service<engine::render::TextureLibrary>().PrefetchNamedIn(hud->Json());
  // The names are copied first because the loop below suspends before each clip, and no iterator
  // into the table should live across frames.
  std::vector<std::string> clips;
  for (const auto& [key, data] : Common::Table::TBL_Audio::Instance().GetDic()) clips.push_back(data.name);
  for (const std::string& clip : clips) {
    co_await engine::WaitForEndOfFrame{};
    Common::AudioMgr::LoadAudio(clip);
  }
}

void UILoad::OnUpdate() {
  if (isLoadEnd) return;
  // Tested before the step, so the full bar gets its own frame before loading starts. The flag
  // must be set first, or LoadGameScene returns at once.
  if (progress >= 1) {
    isLoadEnd = true;
    LoadGameScene();
    return;
  }
  const float h = engine::App::Current().GetTime().DeltaTime() * 0.5f;
  progress += speed * h;
  speed += acc1 * h;
  // Truncated, so 0.999 still reads 99%, and clamped because the last step can carry progress past
  // 1.
  const int percent = std::clamp(static_cast<int>(std::trunc(100 * progress)), 0, 100);
  if (fillText) fillText->SetText(fmt::format("{0}%", percent));
  if (fillImg) fillImg->fillAmount = progress;
}

void UILoad::UpdateData(std::int32_t code) {
  switch (static_cast<GameModelEvent>(code)) {
    case GameModelEvent::Get_Time:
      engine::Log::Debug("GetTime");
      isGetNetTime = true;
      if (isGetOpenAd) acc1 = 1;
      LoadGameScene();
      break;
    case GameModelEvent::AF_Msg:
      OnAttribution();
      break;
    case GameModelEvent::Ready_OpenAd:
      engine::Log::Debug("GetAF");
      isGetOpenAd = true;
      acc1 = 1;
      break;
    default:
      break;
  }
}

void UILoad::UpdateData(std::int32_t code, const std::vector<std::string>& args) {
  static_cast<void>(code);
  static_cast<void>(args);
}

void UILoad::OnAttribution() {
  engine::Log::Debug("GetAF");
  isGetAF = true;
  if (isGetOpenAd) acc1 = 1;
}

void UILoad::AddSpeed() {
  if (isGetOpenAd) acc1 = 1;
}

void UILoad::LoadGameScene() {
  if (!isLoadEnd) return;
  MarlPlatform::GameToPlatform::Instance().EnterGame();
  engine::Log::Debug("LoadGameScene");
  // Shown once a run: once closed, the view goes, and with it the hold on its large pictures.
  Wait(kEnterWait, [this] {
    Transition::LoadScene(SceneType::Game, [this] {
      Close();
      Destroy();
    }, kFadeSeconds, true);
  });
}

// Pairs with the registration in OnInit, so the model does not keep a pointer to a view about to
// be destroyed.
void UILoad::OnClose() { GameModel::Instance().UnRegisterDataUpdate(this); }

}  // namespace GameUI

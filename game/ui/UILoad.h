#pragma once
// The loading screen: a bar and its percentage that fill on a fixed curve (4 seconds unless the
// app-open ad is ready, which speeds it up), the first network time sync, and the three start-up
// signals. When the bar is full it tells the host the game is entered and fades into the game
// scene, closing itself once the new scene is loaded.
#include "engine/core/Routine.h"
#include "packages/common/model/BaseModelEvent.h"
#include "packages/resframe/UIBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}
class UITextPro;

namespace GameUI {

class UILoad : public MarlResFrame::UI::UIBase, public Common::BaseModelEvent {
 public:
  MarlResFrame::UI::UILayer GetUILayer() const override { return MarlResFrame::UI::UILayer::Meun; }

  void UpdateData(std::int32_t code) override;
  void UpdateData(std::int32_t code, const std::vector<std::string>& args);
  void OnUpdate() override;
  // Enters the game once the bar is full; does nothing before.
  void LoadGameScene();
  // Makes the bar accelerate when the app-open ad is ready.
  void AddSpeed();

  float Progress() const { return progress; }
  float Speed() const { return speed; }
  float Acc1() const { return acc1; }
  bool IsLoadEnd() const { return isLoadEnd; }

  // Seconds between telling the host and starting the fade, and the fade's length.
  static constexpr float kEnterWait = 0.5f;
  static constexpr float kFadeSeconds = 0.5f;

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override;

 private:
  void OnAttribution();
  // While the bar fills, what the first board reads is read ahead, a piece a frame: the level
  // list, the HUD's template and the sound clips (all loaded at the first music request).
  engine::Routine ReadAheadIE();

  engine::ui::Image* fillImg = nullptr;
  UITextPro* fillText = nullptr;
  float progress = 0;
  float speed = 0.2f;
  float acc1 = 0;
  bool isLoadEnd = false;
  bool isGetNetTime = false;
  bool isGetAF = false;
  bool isGetOpenAd = false;
};

}  // namespace GameUI

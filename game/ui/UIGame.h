#pragma once
// The HUD over the board: the level, the balances, the step meter, the cash task ring with its
// hint, and the buttons for an extra bottle, restart, undo, settings and the prize exchange. It is
// made by the first board and shown again by every board after it, so the restart count carries
// over while the free undos (five a board) start afresh. The keys R and U press its restart and
// undo buttons.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "packages/common/model/BaseModelEvent.h"
#include "game/water/BoardHud.h"
#include "packages/resframe/UIBase.h"

#include <cstdint>

namespace engine::ui {
class Image;
}
class UIButton;
class UIText;
class UITextPro;

namespace GameUI {

class UIGame : public MarlResFrame::UI::UIBase, public Common::BaseModelEvent, public Water::BoardHud {
 public:
  void ShowOverBoard() override { Open(); }
  void UpdateData(std::int32_t code) override;
  void OnUpdate() override;
  // The keyed labels, and the level in the words and order of the language.
  void OnLanguage() override;

  // Redraws the undo button: the free count or the ad badge, and the lock while the board is
  // busy or has nothing to undo.
  void RefreshWithdrawCount() override;
  // One finished bottle: 30 points on the step meter; a full meter opens the step reward.
  void AddStep() override;
  void ShowCashHint();
  void RefreshCashTask();
  // Where flying rewards land: the balance icons, as the flying icons' canvas points.
  engine::Vec3 GetCashIconPos() const;
  engine::Vec3 GetCardIconPos() const;

  std::int32_t WithdrawCount() const { return withdrawCount; }
  std::int32_t RestartCount() const { return restartCount; }

  static constexpr std::int32_t kFreeWithdraws = 5;
  static constexpr std::int32_t kStepPoints = 30;
  static constexpr std::int32_t kStepFull = 100;
  static constexpr float kHintSeconds = 5;
  static constexpr const char* kHighlight = "#FF9500";
  // The level label's text, "{0}" standing for the number.
  static constexpr const char* kLevelKey = "Game_5";

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override;

 private:
  void BindButtons();
  void OnAddBottle();
  void OnRestart();
  void OnWithdraw();
  void OnCash();
  void RefreshBalances();
  void RefreshLevelText();
  void RefreshStepRewardType();
  // Animates an image's fill amount to `amount` (0 to 1).
  static void FillTo(engine::ui::Image* image, float amount, float seconds);
  static void Press(UIButton* button);

  UIText* levelText = nullptr;
  UIButton* addBt = nullptr;
  UIButton* restartBt = nullptr;
  UIButton* withdrawBt = nullptr;
  UIText* withdrawCountText = nullptr;
  engine::Node* withdrawAd = nullptr;
  engine::Node* withdrawLock = nullptr;
  engine::Node* goods = nullptr;
  UIText* goodsText = nullptr;
  engine::Node* cash = nullptr;
  UIText* cashText = nullptr;
  engine::Node* cashIcon = nullptr;
  UIText* cardText = nullptr;
  engine::Node* cardIcon = nullptr;
  engine::Node* cashBt = nullptr;
  engine::Node* step = nullptr;
  engine::ui::Image* stepFill = nullptr;
  engine::ui::Image* rewardIcon = nullptr;
  engine::Node* cashTaskBt = nullptr;
  engine::ui::Image* cashTaskFill = nullptr;
  UIText* cashTaskText = nullptr;
  engine::Node* cashHint = nullptr;
  UITextPro* cashHintText = nullptr;

  std::int32_t withdrawCount = kFreeWithdraws;
  std::int32_t restartCount = 0;
  engine::RoutineHandle cashHintCor;
};

}  // namespace GameUI

#pragma once
// The win popup: shows the level's reward in the player's currency and pays a boosted amount on
// claim. A small counter scheme decides, showing by showing, whether the claim needs a rewarded ad
// first (a decline button then fades in after two seconds that pays the same), or is free and
// followed by an interstitial. Closing starts the next level. The counters live as long as the
// view, across levels; nothing of them is saved.
#include "engine/core/Routine.h"
#include "game/tbl/RewardType.h"
#include "packages/resframe/UIBase_Size.h"

#include <vector>

namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui
class UIText;
class UITextPro;

namespace GameUI {

class UIWin : public MarlResFrame::UI::UIBase_Size {
 public:
  MarlResFrame::UI::UILayer GetUILayer() const override { return MarlResFrame::UI::UILayer::Top; }
  void OnLanguage() override;
  // Turns the rays and makes the sparkles twinkle.
  void OnUpdate() override;
  // The back key leaves as the buttons shown do: a free claim takes it, a claim behind an ad
  // waits for its ad or for the decline button, which then takes it. Nothing behind the popup
  // hears it.
  bool OnBack() override;

  // The base that the first reward screen of an installation shows instead of the table's.
  static constexpr float kFirstWinReward = 150;
  // Seconds before the decline button shows when the claim needs an ad, and its fade.
  static constexpr float kNoBtDelay = 2;
  static constexpr float kNoBtFade = 0.3f;
  // How many icons fly to the balance on a payment.
  static constexpr int kFlyCount = 10;
  // The audio table's flourish of a level won.
  static constexpr std::int32_t kWinSoundId = 5;

  float Reward() const { return reward; }
  float RewardAd() const { return rewardAd; }
  RewardType GetRewardType() const { return rewardType; }
  bool IsAd() const { return isAd; }
  bool IsInterAd() const { return isInterAd; }
  bool IsNextInterAd() const { return isNextInterAd; }
  int Click() const { return click; }
  int NoClick() const { return noClick; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override;

  virtual void SelectRewardType();
  // What the popup does as it comes up: a won level's flourish.
  virtual void Celebrate();
  void RewardAnim();
  void S();

  UITextPro* btText = nullptr;
  UIText* rewardText = nullptr;
  float reward = 10;
  float rewardAd = 0;
  engine::Node* adImg = nullptr;
  engine::ui::CanvasGroup* noBt = nullptr;
  engine::RoutineHandle noBtCor;
  std::int32_t click = 0;
  std::int32_t noClick = 0;
  bool isAd = false;
  bool isNextInterAd = false;
  bool isInterAd = false;
  RewardType rewardType = RewardType::Cash;
  engine::ui::Image* icon = nullptr;

 private:
  void OnClaim();
  void OnNo();
  // Adds the boosted amount to the balance of the reward's currency.
  void Pay();
  // A claim or decline that pays: the popup closes and the icons fly.
  void Paid();
  void ShowNoBt();
  void WriteClaimText();

  engine::Node* rays_ = nullptr;
  std::vector<engine::ui::Image*> sparkles_;
  float shine_ = 0;  // seconds the popup has shone, for the twinkle
};

}  // namespace GameUI

#pragma once
// The step-reward popup: the win popup's layout, amounts, buttons and counter scheme (counters of
// its own), paying the currency it was opened with; closing it leaves the board running.
#include "game/ui/UIWin.h"

class UIStep : public GameUI::UIWin {
 public:
  // Opens the popup to pay in `type`.
  void Open(RewardType type);
  using UIWin::Open;

 protected:
  void SelectRewardType() override {}
  // A bonus is no won level: no flourish.
  void Celebrate() override {}
  void OnClose() override;
};

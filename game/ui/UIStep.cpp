/*
 * Sets the currency before opening, since OnShow picks the icon from it, and on closing stops the
 * decline button's pending wait.
 */
#include "game/ui/UIStep.h"

#include "game/core/GameModel.h"
#include "game/core/GameModelEvent.h"

void UIStep::Open(RewardType type) {
  rewardType = type;
  UIWin::Open();
}

void UIStep::OnClose() {
  GameModel::Instance().DataUpdate(GameModelEvent::RefreshStepRewardType);
  noBtCor = StopCor(noBtCor);
  GameModel::Instance().DataUpdate(GameModelEvent::GoodsValue);
}

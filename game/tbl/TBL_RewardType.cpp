/*
 * Finds the reward type record for the current cash balance: GetStage turns the balance into a
 * fraction, and GetTypeData walks the table's thresholds with it.
 */
#include "game/tbl/TBL_RewardType.h"

#include "game/tbl/BalanceStage.h"
#include "game/tbl/Bracket.h"
#include "packages/exchange/AppFace.h"
#include "packages/exchange/TBL_ExchangeCard.h"

float TBL_RewardType::GetStage() const {
  return Game::BalanceStage("CashStage:", Exchange::AppFace::Instance().CashValue(),
                            static_cast<float>(Exchange::Table::TBL_ExchangeCard::Instance().MaxCashNeed()));
}

const TBL_RewardTypeData& TBL_RewardType::GetTypeData() const {
  // Kept for the whole run, because a reference to it may be returned.
  static const TBL_RewardTypeData builtIn = [] {
    TBL_RewardTypeData d;
    d.key = "builtin";
    d.processWeights = {0, 1, 0};
    return d;
  }();
  // A stage of 0.5 with records at 0, 0.4 and 0.8 selects the one at 0.4; the stage is worked out,
  // and logged, again on each call.
  const TBL_RewardTypeData* found =
      Game::BracketOf(dDataObj, static_cast<double>(GetStage()), [](const TBL_RewardTypeData& d) { return d.stage; });
  return found ? *found : builtIn;
}

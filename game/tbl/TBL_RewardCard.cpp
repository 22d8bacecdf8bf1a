/*
 * Turns the card balance into a card reward: GetStage gives the fraction, GetCardData finds the
 * bracket it falls in, and GetCardReward draws from that record. Nothing is cached, so each reward
 * follows the current balance.
 */
#include "game/tbl/TBL_RewardCard.h"

#include "engine/core/App.h"
#include "game/tbl/BalanceStage.h"
#include "game/tbl/Bracket.h"
#include "packages/exchange/AppFace.h"
#include "packages/exchange/TBL_ExchangeCard.h"

float TBL_RewardCard::GetStage() const {
  return Game::BalanceStage("CardStage:", Exchange::AppFace::Instance().CardValue(),
                            static_cast<float>(Exchange::Table::TBL_ExchangeCard::Instance().MaxCardNeed()));
}

const TBL_RewardCardData& TBL_RewardCard::GetCardData() const {
  // Static because the method returns a reference, which must stay valid after the call.
  static const TBL_RewardCardData builtIn = [] {
    TBL_RewardCardData d;
    d.key = "builtin";
    // Equal limits make the draw below Range(1, 2), which can only give 1.
    d.process_reward_crad_min = d.process_reward_crad_max = 1;
    return d;
  }();
  // With records at 0, 0.3 and 0.6, a stage of 0.4 takes the one at 0.3.
  const TBL_RewardCardData* found =
      Game::BracketOf(dDataObj, static_cast<double>(GetStage()), [](const TBL_RewardCardData& d) { return d.stage; });
  return found ? *found : builtIn;
}

std::int32_t TBL_RewardCard::GetCardReward() const {
  const TBL_RewardCardData& d = GetCardData();
  // The whole-number Range leaves out its upper end, hence the + 1: limits of 2 and 4 become
  // Range(2, 5) and give 2, 3 or 4.
  return engine::App::Current().GetRandom().Range(d.process_reward_crad_min, d.process_reward_crad_max + 1);
}

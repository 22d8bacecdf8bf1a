#pragma once
// Card rewards by card stage ("TBL_RewardCard"): how many cards a card reward pays.
#include "packages/common/table/TBL_CfgMgr.h"
#include "packages/common/table/TBL_DataKey.h"

#include <cstdint>
#include <string>

struct TBL_RewardCardData : Common::TBL_DataKey {
  std::string key;
  double stage = 0;  // the lowest card stage (0 to 1) the record applies to
  std::int32_t process_reward_crad_min = 0;
  std::int32_t process_reward_crad_max = 0;

  std::string Only_Key() const override { return key; }
  static constexpr auto Fields() {
    using D = TBL_RewardCardData;
    return std::tuple{Common::Field{"key", &D::key}, Common::Field{"stage", &D::stage},
                      Common::Field{"process_reward_crad_min", &D::process_reward_crad_min},
                      Common::Field{"process_reward_crad_max", &D::process_reward_crad_max}};
  }
};

class TBL_RewardCard : public Common::TBL_CfgMgr<TBL_RewardCard, TBL_RewardCardData> {
 public:
  // The card balance (through the exchange's facade, the saved balance once the game is plugged
  // in) over the largest card need of the prizes, 0 to 1.
  float GetStage() const;
  // The record that applies to the card stage; a built-in one (one card) when the table is empty.
  const TBL_RewardCardData& GetCardData() const;
  // A whole number of cards from the record's minimum to its maximum, both included.
  std::int32_t GetCardReward() const;
};

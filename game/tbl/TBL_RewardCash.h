#pragma once
// Rewards by level ("TBL_RewardCash"): each record applies from its `level` on. A win pays
// (1 + r) x 3 x level_cash_base with r drawn from +-level_cash_random, and its ad bonus ratio is
// drawn from [level_reward_plus_min, level_reward_plus_max]; the process_ columns price the step
// reward the same way.
#include "packages/common/table/TBL_CfgMgr.h"
#include "packages/common/table/TBL_DataKey.h"

#include <cstdint>
#include <string>

namespace Table {

struct TBL_RewardCashData : Common::TBL_DataKey {
  std::string key;
  std::int32_t level = 0;  // the first level the record applies to
  double level_cash_base = 0;
  double level_cash_random = 0;  // 0.1 spreads the reward by +-10 %
  double level_reward_plus_min = 0;
  double level_reward_plus_max = 0;
  double process_cash_base = 0;
  double process_cash_random = 0;
  double process_reward_plus_min = 0;
  double process_reward_plus_max = 0;

  std::string Only_Key() const override { return key; }
  static constexpr auto Fields() {
    using D = TBL_RewardCashData;
    return std::tuple{Common::Field{"key", &D::key},
                      Common::Field{"level", &D::level},
                      Common::Field{"level_cash_base", &D::level_cash_base},
                      Common::Field{"level_cash_random", &D::level_cash_random},
                      Common::Field{"level_reward_plus_min", &D::level_reward_plus_min},
                      Common::Field{"level_reward_plus_max", &D::level_reward_plus_max},
                      Common::Field{"process_cash_base", &D::process_cash_base},
                      Common::Field{"process_cash_random", &D::process_cash_random},
                      Common::Field{"process_reward_plus_min", &D::process_reward_plus_min},
                      Common::Field{"process_reward_plus_max", &D::process_reward_plus_max}};
  }
};

class TBL_RewardCash : public Common::TBL_CfgMgr<TBL_RewardCash, TBL_RewardCashData> {
 public:
  // The record that applies to `level`; a built-in record when the table is empty.
  const TBL_RewardCashData& GetCashData(std::int32_t level) const;
  float GetLevelReward(std::int32_t level) const;
  float GetLevelRewardPlus(std::int32_t level) const;
  float GetStepReward(std::int32_t level) const;
  float GetStepRewardPlus(std::int32_t level) const;
};

}  // namespace Table

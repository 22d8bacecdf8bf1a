#pragma once
// Which currency the step reward pays, by cash stage ("TBL_RewardType"). Every step reward pays
// cash: GetRewardType does not consult the table.
#include "game/tbl/RewardType.h"
#include "packages/common/table/TBL_CfgMgr.h"
#include "packages/common/table/TBL_DataKey.h"

#include <cstdint>
#include <string>
#include <vector>

struct TBL_RewardTypeData : Common::TBL_DataKey {
  std::string key;
  double stage = 0;  // the lowest cash stage (0 to 1) the record applies to
  std::vector<std::int32_t> processWeights;

  std::string Only_Key() const override { return key; }
  static constexpr auto Fields() {
    using D = TBL_RewardTypeData;
    return std::tuple{Common::Field{"key", &D::key}, Common::Field{"stage", &D::stage},
                      Common::Field{"processWeights", &D::processWeights}};
  }
};

class TBL_RewardType : public Common::TBL_CfgMgr<TBL_RewardType, TBL_RewardTypeData> {
 public:
  // The cash balance (through the exchange's facade, the saved balance once the game is plugged
  // in) over the largest cash need of the prizes, 0 to 1.
  float GetStage() const;
  // The record that applies to the cash stage; a built-in one when the table is empty.
  const TBL_RewardTypeData& GetTypeData() const;
  RewardType GetRewardType() const { return RewardType::Cash; }
  RewardType RefreshRewardType() const { return RewardType::Cash; }
};

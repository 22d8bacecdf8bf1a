#pragma once
// Codes delivered by GameModel: what changed, so subscribers know what to read again.
#include <cstdint>

enum class GameModelEvent : std::int32_t {
  GoodsValue = 0,
  RefreshCashTask = 1,
  RefreshStepRewardType = 2,
  Get_Time = 100,
  AF_Msg = 101,
  Ready_OpenAd = 102,
};

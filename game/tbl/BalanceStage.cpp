/*
 * Divides a balance by a need and limits the result, for the stage lookups of the reward tables.
 */
#include "game/tbl/BalanceStage.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Game {

float BalanceStage(std::string_view label, float balance, float need) {
  // A balance of 30 against a need of 120 gives 0.25, 150 gives 1 and a negative balance gives 0.
  // The test on need also keeps the division away from zero.
  const float stage = need > 0 ? std::clamp(balance / need, 0.f, 1.f) : 0.f;
  engine::Log::Debug("{0}{1} {2} {3}", label, balance, need, stage);
  return stage;
}

}  // namespace Game

/*
 * Prices the win and step rewards from one set of formulas. A public method finds the record for
 * the level, then passes it with kWin or kStep to Reward or Ratio, which read their columns
 * through member pointers and draw a random number. The amounts are not stored, so two calls for
 * the same level can differ; a caller that shows an amount and then pays it must keep the value.
 */
#include "game/tbl/TBL_RewardCash.h"

#include "engine/core/App.h"
#include "game/tbl/Bracket.h"

namespace Table {
namespace {

// What an empty or unreadable table pays: the first row of the shipped table.
const TBL_RewardCashData& BuiltInRecord() {
  // Built at the first call and kept, as GetCashData hands out a reference to it.
  static const TBL_RewardCashData record = [] {
    TBL_RewardCashData d;
    d.key = "builtin";
    d.level = 1;
    // The chained assignments fill the win and step columns alike, so both rewards pay the same
    // from this record.
    d.level_cash_base = d.process_cash_base = 50;
    d.level_cash_random = d.process_cash_random = 0.1;
    d.level_reward_plus_min = d.process_reward_plus_min = 1;
    d.level_reward_plus_max = d.process_reward_plus_max = 1.5;
    return d;
  }();
  return record;
}

// The four columns of one reward: the win's level_ columns or the step's process_ columns.
struct Columns {
  double TBL_RewardCashData::*base;
  double TBL_RewardCashData::*random;
  double TBL_RewardCashData::*plusMin;
  double TBL_RewardCashData::*plusMax;
};
// A column set must list its members in the order of Columns: all four have the same type, so a
// swap would still compile.
constexpr Columns kWin{&TBL_RewardCashData::level_cash_base, &TBL_RewardCashData::level_cash_random,
                       &TBL_RewardCashData::level_reward_plus_min, &TBL_RewardCashData::level_reward_plus_max};
constexpr Columns kStep{&TBL_RewardCashData::process_cash_base, &TBL_RewardCashData::process_cash_random,
                        &TBL_RewardCashData::process_reward_plus_min, &TBL_RewardCashData::process_reward_plus_max};

float Range(double min, double max) {
  // The casts ask for a fractional draw; whole-number arguments, as in the card table, would give
  // a whole number.
  return engine::App::Current().GetRandom().Range(static_cast<float>(min), static_cast<float>(max));
}

float Reward(const TBL_RewardCashData& d, const Columns& c) {
  // With a base of 50 and a random of 0.1, the factor lies between 0.9 and 1.1 and the base counts
  // 150, so the reward is between 135 and 165.
  return (Range(-(d.*c.random), d.*c.random) + 1) * (static_cast<float>(d.*c.base) * 3);
}

float Ratio(const TBL_RewardCashData& d, const Columns& c) { return Range(d.*c.plusMin, d.*c.plusMax); }

}  // namespace

const TBL_RewardCashData& TBL_RewardCash::GetCashData(std::int32_t level) const {
  // With records from levels 1, 10 and 20, level 12 takes the one from 10. A level below every
  // threshold takes the last record, not the first.
  const TBL_RewardCashData* found = Game::BracketOf(dDataObj, level, [](const TBL_RewardCashData& d) { return d.level; });
  return found ? *found : BuiltInRecord();
}

float TBL_RewardCash::GetLevelReward(std::int32_t level) const { return Reward(GetCashData(level), kWin); }

float TBL_RewardCash::GetLevelRewardPlus(std::int32_t level) const { return Ratio(GetCashData(level), kWin); }

float TBL_RewardCash::GetStepReward(std::int32_t level) const { return Reward(GetCashData(level), kStep); }

float TBL_RewardCash::GetStepRewardPlus(std::int32_t level) const { return Ratio(GetCashData(level), kStep); }

}  // namespace Table

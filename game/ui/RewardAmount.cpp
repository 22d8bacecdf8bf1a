/*
 * Guards reward arithmetic with plain range tests, written so that NaN fails them and falls
 * through to the replacement value.
 */
#include "game/ui/RewardAmount.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace GameUI::RewardAmount {

float Sane(float amount, std::string_view what) {
  if (std::isfinite(amount) && amount >= 0 && amount <= kMaxReward) return amount;
  // NaN fails this comparison too and becomes 0, as negatives do; positive infinity passes it and
  // becomes kMaxReward.
  const float sane = amount > kMaxReward ? kMaxReward : 0.f;
  engine::Log::Error("{0} is {1}, which no screen can pay; {2} stands in", what, amount, sane);
  return sane;
}

float SaneRatio(float ratio) {
  if (std::isfinite(ratio) && ratio >= 0 && ratio <= kMaxRatio) return ratio;
  const float sane = ratio > kMaxRatio ? kMaxRatio : 0.f;
  engine::Log::Error("the reward's bonus ratio is {0}; {1} stands in", ratio, sane);
  return sane;
}

float Add(float balance, float amount, std::string_view what) {
  if (!std::isfinite(balance)) {
    engine::Log::Error("{0} is {1}; the payment starts it again from 0", what, balance);
    balance = 0;
  }
  const float sum = balance + amount;
  // A balance already above the ceiling is kept, not cut: 2e8 plus 5 gives 2e8.
  return sum > kMaxBalance ? std::max(balance, kMaxBalance) : sum;
}

}  // namespace GameUI::RewardAmount

#pragma once
// Reward amounts and balances kept sane against damaged tables and saves: what is shown and paid
// is finite, never negative and never beyond a ceiling; anything else is logged and replaced.
#include <string_view>

namespace GameUI::RewardAmount {

// The largest reward a screen shows or pays, and the largest balance a payment leaves.
inline constexpr float kMaxReward = 1e6f;
inline constexpr float kMaxBalance = 1e8f;
// The largest bonus ratio: the boosted amount is at most this many times the base, plus the base.
inline constexpr float kMaxRatio = 100;

// `amount` itself when finite and within 0 .. kMaxReward; otherwise 0 (not a number, negative) or
// kMaxReward (too large), with an error naming `what`.
float Sane(float amount, std::string_view what);
// The bonus ratio within 0 .. kMaxRatio; NaN counts as no bonus.
float SaneRatio(float ratio);
// `balance` plus `amount`, a balance that is not a number counting as 0, capped at kMaxBalance.
float Add(float balance, float amount, std::string_view what);

}  // namespace GameUI::RewardAmount

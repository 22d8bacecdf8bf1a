#pragma once
// Saved numbers as the HUD shows them, whatever a damaged or hand-edited save holds: a balance
// that is not a number, infinite or negative shows 0 and one beyond kMaxBalance shows kMaxBalance;
// a step meter outside 0..99 starts again at 0. Each repair is logged. (The saved level repairs
// itself: GamePrefs.)
#include "game/ui/RewardAmount.h"

#include <cstdint>
#include <string_view>

namespace GameUI {

class HudValues {
 public:
  // The same ceiling payments keep to, so a balance a reward may leave is shown as it is.
  static constexpr float kMaxBalance = RewardAmount::kMaxBalance;

  static float Balance(std::string_view name, float value);
  static std::int32_t Step(std::int32_t value);
};

}  // namespace GameUI

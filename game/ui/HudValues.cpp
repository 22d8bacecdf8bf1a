/*
 * Passes a good saved number through unchanged, or logs an error and returns a replacement; the
 * save itself isn't written here.
 */
#include "game/ui/HudValues.h"

#include "engine/core/Log.h"

#include <cmath>

namespace GameUI {

float HudValues::Balance(std::string_view name, float value) {
  if (std::isfinite(value) && value >= 0 && value <= kMaxBalance) return value;
  // Infinity isn't finite, so it shows 0, while 2e8 shows the ceiling of 1e8.
  const float shown = std::isfinite(value) && value > kMaxBalance ? kMaxBalance : 0.f;
  engine::Log::Error("the saved {0} balance {1} cannot be shown; the HUD shows {2}", name, value, shown);
  return shown;
}

std::int32_t HudValues::Step(std::int32_t value) {
  if (value >= 0 && value < 100) return value;
  engine::Log::Error("the saved step meter {0} is outside 0 to 99; it is reset to 0", value);
  return 0;
}

}  // namespace GameUI

#pragma once
// Amounts in base units as the player's local currency: the symbol, then ratio x value in the
// "0.##" pattern ("€1.38").
#include <cstdint>
#include <string>

namespace Exchange {

class Utils_Exchange {
 public:
  static std::string ToCurrencyValue(float value);
  static std::string ToCurrencyValue(std::int32_t value);
  static float GetCurrencyValue(float value);
};

}  // namespace Exchange

#pragma once
// The balance that pays for a prize.
#include <cstdint>

namespace Exchange {

enum class Exchange_MoneyType : std::int32_t { Goods = 1, Cash = 2, Card = 3 };

}  // namespace Exchange

#pragma once
// The currency a reward screen pays.
#include <cstdint>

enum class RewardType : std::int32_t { Goods = 0, Cash = 1, Card = 2 };

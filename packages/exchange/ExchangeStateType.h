#pragma once
// Where a prize stands: saving up, claimable, claimed with levels to finish, in the delivery queue.
#include <cstdint>

namespace Exchange {

enum class ExchangeStateType : std::int32_t { Unlocked = 0, Unlockeable = 1, Task = 2, Complete = 3 };

}  // namespace Exchange

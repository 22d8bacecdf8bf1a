#pragma once
// Where a prize stands: saving up, claimable, claimed with levels to finish, in the delivery queue.
#include <cstdint>

namespace Exchange {

enum class ExchangeStateType : std::int32_t { Unlocked = 0, Unlockeable = 1, Task = 2, Complete = 3 };

// The state's name, for log lines and dumps.
constexpr const char* Name(ExchangeStateType state) {
  switch (state) {
    case ExchangeStateType::Unlocked: return "Unlocked";
    case ExchangeStateType::Unlockeable: return "Unlockeable";
    case ExchangeStateType::Task: return "Task";
    case ExchangeStateType::Complete: return "Complete";
  }
  return "?";
}

}  // namespace Exchange

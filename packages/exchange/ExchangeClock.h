#pragma once
// The exchange's time: the network-synced clock (TimeMgr) in whole seconds since 1970-01-01.
#include <cstdint>

namespace Exchange {

class ExchangeClock {
 public:
  static std::int64_t Now();
};

}  // namespace Exchange

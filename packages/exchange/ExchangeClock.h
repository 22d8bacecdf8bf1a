#pragma once
// The exchange's time: the network-synced clock (TimeMgr) in whole Unix seconds, the device's
// clock (in UTC) until the first sync.
#include <cstdint>

namespace Exchange {

class ExchangeClock {
 public:
  static std::int64_t Now();
};

}  // namespace Exchange

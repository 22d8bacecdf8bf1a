#include "packages/exchange/ExchangeClock.h"

#include "packages/common/time/TimeUtil.h"

namespace Exchange {

// Until the network time arrives the clock reads the device's local time; taken back to UTC it
// counts the same seconds as the server's, so a deadline stored before the first sync does not
// move by the time zone's offset when the sync arrives.
std::int64_t ExchangeClock::Now() { return Common::TimeUtil::ToTimeSecond(Common::TimeUtil::GetNowUtc()); }

}  // namespace Exchange

#include "packages/exchange/ExchangeClock.h"

#include "packages/common/time/TimeMgr.h"

namespace Exchange {

std::int64_t ExchangeClock::Now() { return Common::TimeUtil::ToTimeSecond(Common::TimeMgr::Instance().NowTime()); }

}  // namespace Exchange

#include "packages/common/time/TimeUtil.h"

#include "engine/core/Time.h"
#include "packages/common/time/TimeMgr.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace Common {
namespace {
using namespace std::chrono;

DateTime Epoch() { return DateTime{}; }
}  // namespace

std::int64_t TimeUtil::ToTimeStamp(DateTime dateTime) { return ToTimeMillisecond(dateTime); }

std::int64_t TimeUtil::ToTimeMillisecond(DateTime dateTime) {
  return duration_cast<milliseconds>(dateTime - Epoch()).count();
}

std::int64_t TimeUtil::ToTimeSecond(DateTime dateTime) { return duration_cast<seconds>(dateTime - Epoch()).count(); }

std::int64_t TimeUtil::ToTimeMinute(DateTime dateTime) { return duration_cast<minutes>(dateTime - Epoch()).count(); }

DateTime TimeUtil::ToDateTime(std::int64_t ms) { return Epoch() + milliseconds(ms); }

DateTime TimeUtil::ToDateTime_Milliseconds(std::int64_t ms) { return ToDateTime(ms); }

DateTime TimeUtil::ToDateTime_Seconds(std::int32_t s) { return Epoch() + seconds(s); }

std::string TimeUtil::ToDay(DateTime dateTime) {
  const year_month_day day{floor<days>(dateTime)};
  return fmt::format("{:04}{:02}{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                     static_cast<unsigned>(day.day()));
}

std::string TimeUtil::ToDateTimeString(DateTime dateTime) {
  const auto midnight = floor<days>(dateTime);
  const year_month_day day{midnight};
  const hh_mm_ss clock{floor<seconds>(dateTime - midnight)};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(day.year()),
                     static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

DateTime TimeUtil::GetNowUtc() {
  TimeMgr& time = TimeMgr::Instance();
  const DateTime now = time.NowTime();
  return time.IsSynced() ? now : LocalToUtc(now);
}

std::string TimeUtil::GetNowDateTimeString() { return ToDateTimeString(GetNowUtc()); }

std::int64_t TimeUtil::GetGapSeconds(DateTime d1, DateTime d2) { return duration_cast<seconds>(d1 - d2).count(); }

DateTime TimeUtil::LocalAt(double unixSeconds) {
  const engine::LocalDateTime l = engine::Time::ToLocal(unixSeconds);
  const auto day = local_days{year{l.year} / l.month / l.day};
  const auto fraction = duration_cast<microseconds>(duration<double>(unixSeconds - std::floor(unixSeconds)));
  return day + hours(l.hour) + minutes(l.minute) + seconds(l.second) + fraction;
}

DateTime TimeUtil::LocalToUtc(DateTime local) {
  const auto midnight = floor<days>(local);
  const year_month_day day{midnight};
  const hh_mm_ss clock{floor<seconds>(local - midnight)};
  std::tm tm{};
  tm.tm_year = static_cast<int>(day.year()) - 1900;
  tm.tm_mon = static_cast<int>(static_cast<unsigned>(day.month())) - 1;
  tm.tm_mday = static_cast<int>(static_cast<unsigned>(day.day()));
  tm.tm_hour = static_cast<int>(clock.hours().count());
  tm.tm_min = static_cast<int>(clock.minutes().count());
  tm.tm_sec = static_cast<int>(clock.seconds().count());
  tm.tm_isdst = -1;
  const std::time_t utc = std::mktime(&tm);
  return Epoch() + seconds(utc) + (local - floor<seconds>(local));
}

}  // namespace Common

// TimeMgr's duration texts.
#include "packages/common/time/TimeMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Common {
namespace {

// At least two digits, the sign in front of them: 5 gives "05", -5 gives "-05".
std::string D2(long long value) {
  return fmt::format("{}{:02}", value < 0 ? "-" : "", value < 0 ? -value : value);
}

// A duration in whole units, rounded to the millisecond first; each unit keeps the sign of the
// duration. Values beyond some 285,000 years count as that bound, and one that is not a number
// as 0.
struct Parts {
  long long days, hours, minutes, seconds, totalHours;
};

Parts Split(double value) {
  constexpr double kBound = 9e12;
  if (std::isnan(value)) value = 0;
  value = std::clamp(value, -kBound, kBound);
  const long long total = std::llround(value * 1000.0) / 1000;
  return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60, total / 3600};
}

// The text of the largest unit present: `withSeconds` keeps the seconds after hours, and
// `underMinute` is the pattern for durations under a minute.
std::string Text(double value, bool withSeconds, const char* underMinute) {
  const Parts p = Split(value);
  if (p.days >= 1 || p.hours >= 1)
    return withSeconds ? D2(p.totalHours) + "h:" + D2(p.minutes) + "m:" + D2(p.seconds) + "s"
                       : D2(p.totalHours) + "h:" + D2(p.minutes) + "m";
  if (p.minutes >= 1) return D2(p.minutes) + "m:" + D2(p.seconds) + "s";
  return underMinute + D2(p.seconds) + "s";
}

}  // namespace

std::string TimeMgr::FormatTime(std::int32_t totalSeconds) {
  return D2(totalSeconds / 3600) + ":" + D2(totalSeconds % 3600 / 60) + ":" + D2(totalSeconds % 60);
}

std::string TimeMgr::FormatTime_sym(double timeValue) { return Text(timeValue, true, ""); }

std::string TimeMgr::FormatTime_2(double timeValue) { return Text(timeValue, false, ""); }

std::string TimeMgr::FormatTime_3(double timeValue) { return Text(timeValue, false, "00:"); }

}  // namespace Common

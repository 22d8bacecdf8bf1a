#pragma once
// Conversions between date-times, counts from the epoch (1970-01-01 00:00) and day texts. A
// DateTime carries no time zone: a synchronised time is the server's Unix time, an unsynchronised
// one the device's local wall-clock time, and no conversion here changes zones unless it says so.
#include <chrono>
#include <cstdint>
#include <string>

namespace Common {

using DateTime = std::chrono::local_time<std::chrono::microseconds>;

class TimeUtil {
 public:
  // Milliseconds, seconds or minutes from the epoch, truncated toward zero.
  static std::int64_t ToTimeStamp(DateTime dateTime);
  static std::int64_t ToTimeMillisecond(DateTime dateTime);
  static std::int64_t ToTimeSecond(DateTime dateTime);
  static std::int64_t ToTimeMinute(DateTime dateTime);

  // The epoch plus a count of milliseconds or seconds.
  static DateTime ToDateTime(std::int64_t milliseconds);
  static DateTime ToDateTime_Milliseconds(std::int64_t milliseconds);
  static DateTime ToDateTime_Seconds(std::int32_t seconds);

  // "yyyyMMdd".
  static std::string ToDay(DateTime dateTime);
  // "yyyy-MM-dd HH:mm:ss", 24-hour clock.
  static std::string ToDateTimeString(DateTime dateTime);
  // TimeMgr's NowTime in UTC as "yyyy-MM-dd HH:mm:ss": the device's local time is converted; a
  // synchronised time is the server's Unix time already and stays as it is.
  static std::string GetNowDateTimeString();
  // TimeMgr's NowTime in UTC, the same way.
  static DateTime GetNowUtc();
  // Whole seconds of d1 - d2, truncated toward zero.
  static std::int64_t GetGapSeconds(DateTime d1, DateTime d2);

  // The device's local date and time at a reading of the wall clock (Unix seconds).
  static DateTime LocalAt(double unixSeconds);
  // The UTC date-time of a device-local one.
  static DateTime LocalToUtc(DateTime local);
};

}  // namespace Common

/*
 * Pins down how durations in seconds are written as text, with one formatter for whole seconds and
 * three that add unit letters and take fractions.
 */
#include "packages/common/time/TimeMgr.h"

#include <gtest/gtest.h>

#include <limits>

using Common::TimeMgr;

namespace {

// Division truncates toward zero, so each part of a negative duration carries its own sign: -3725
// splits into -1, -2 and -5. The largest value leaves 847 seconds after 596523 hours, which is
// 14:07.
TEST(DurationTextTest, FormatTimeIsHoursMinutesSecondsWithTheHoursUncapped) {
  const std::vector<std::pair<std::int32_t, std::string>> cases = {
      {0, "00:00:00"},      {59, "00:00:59"},       {60, "00:01:00"},         {3599, "00:59:59"},
      {3600, "01:00:00"},   {3725, "01:02:05"},     {86399, "23:59:59"},      {86400, "24:00:00"},
      {90000, "25:00:00"},  {360000, "100:00:00"},  {-5, "00:00:-05"},        {-3725, "-01:-02:-05"},
      {std::numeric_limits<std::int32_t>::max(), "596523:14:07"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeMgr::FormatTime(seconds), text) << seconds;
}

struct Texts {
  double seconds;
  const char* sym;
  const char* two;
  const char* three;
};

// From an hour up, the second and third forms drop the seconds; below a minute the third still
// shows the minutes. Rounding comes before the split into units: 59.9996 becomes 60.000 and
// carries into a minute, while 59.9994 becomes 59.999 and its fraction is cut. Infinity is held at
// a finite limit of 9e12 seconds.
TEST(DurationTextTest, TheUnitTextsShowTheLargestUnitPresentRoundedToTheMillisecond) {
  const std::vector<Texts> cases = {
      {0, "00s", "00s", "00:00s"},
      {5, "05s", "05s", "00:05s"},
      {59, "59s", "59s", "00:59s"},
      {60, "01m:00s", "01m:00s", "01m:00s"},
      {61, "01m:01s", "01m:01s", "01m:01s"},
      {3599, "59m:59s", "59m:59s", "59m:59s"},
      {3600, "01h:00m:00s", "01h:00m", "01h:00m"},
      {3661, "01h:01m:01s", "01h:01m", "01h:01m"},
      {86399, "23h:59m:59s", "23h:59m", "23h:59m"},
      {86400, "24h:00m:00s", "24h:00m", "24h:00m"},
      {90000, "25h:00m:00s", "25h:00m", "25h:00m"},
      {1e9, "277777h:46m:40s", "277777h:46m", "277777h:46m"},
      // Fractions: whole seconds after rounding to the millisecond.
      {59.9994, "59s", "59s", "00:59s"},
      {59.9996, "01m:00s", "01m:00s", "01m:00s"},
      {3599.9996, "01h:00m:00s", "01h:00m", "01h:00m"},
      {86399.9999, "24h:00m:00s", "24h:00m", "24h:00m"},
      {0.4, "00s", "00s", "00:00s"},
      {-5, "-05s", "-05s", "00:-05s"},
      // Not a duration at all: shown as none.
      {std::numeric_limits<double>::quiet_NaN(), "00s", "00s", "00:00s"},
      {std::numeric_limits<double>::infinity(), "2500000000h:00m:00s", "2500000000h:00m", "2500000000h:00m"},
  };
  for (const Texts& c : cases) {
    EXPECT_EQ(TimeMgr::FormatTime_sym(c.seconds), c.sym) << c.seconds;
    EXPECT_EQ(TimeMgr::FormatTime_2(c.seconds), c.two) << c.seconds;
    EXPECT_EQ(TimeMgr::FormatTime_3(c.seconds), c.three) << c.seconds;
  }
}

}  // namespace

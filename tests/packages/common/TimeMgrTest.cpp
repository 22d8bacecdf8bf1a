/*
 * Pins down the game clock of TimeMgr and the conversions of TimeUtil. Before SyncTime the clock
 * shows the device's local time; afterwards it shows the synced time plus the real time gone by
 * since then. The fixture replaces both time sources with plain fields and moves the process to
 * UTC+9, so a test advances time by changing a number and can expect exact results.
 */
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "packages/common/time/TimeMgr.h"
#include "packages/common/time/TimeUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

using namespace Common;

namespace {

// The device in Tokyo (UTC+9, no summer time), with a wall clock and a real-time clock the test
// sets.
class TimeMgrTest : public ::testing::Test {
 protected:
  engine::App app;
  double wall = 1'700'000'000.25;  // 2023-11-14 22:13:20.25 UTC
  double real = 0;
  // Empty when TZ was not set at all, which TearDown has to tell from a set value.
  std::optional<std::string> zone;

  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) zone = tz;
    // POSIX zone texts count westward, so "JST-9" means nine hours ahead of UTC. The C library
    // takes the change over at tzset.
    setenv("TZ", "JST-9", 1);
    tzset();
    app.GetTime().SetWallClock([this] { return wall; });
    app.GetTime().SetRealClock([this] { return real; });
  }
  void TearDown() override {
    if (zone)
      setenv("TZ", zone->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  TimeMgr& Clock() { return TimeMgr::Instance(); }
};

TEST_F(TimeMgrTest, BeforeAnySyncTheClockIsTheDevicesLocalTime) {
  EXPECT_FALSE(Clock().IsSynced());
  EXPECT_EQ(TimeUtil::ToDateTimeString(Clock().NowTime()), "2023-11-15 07:13:20");
  // Local time is counted as if it were UTC: 9 * 3600 = 32400 seconds are added, and the .25 of
  // the wall clock becomes 250 ms.
  EXPECT_EQ(TimeUtil::ToTimeMillisecond(Clock().NowTime()), (1'700'000'000LL + 9 * 3600) * 1000 + 250);
  wall += 60;
  EXPECT_EQ(Clock().GetTimeStamp(), std::to_string(1'700'000'060LL + 9 * 3600));
}

TEST_F(TimeMgrTest, AfterASyncTheClockFollowsRealTimeWhateverTheDeviceClockDoes) {
  engine::LogCapture log;
  real = 42;
  Clock().SyncTime(TimeUtil::ToDateTime_Seconds(1'700'000'000));
  EXPECT_TRUE(log.Contains("同步网络时间: 2023-11-14 22:13:20    isLocalTime:False", engine::LogLevel::Debug));
  EXPECT_TRUE(Clock().IsSynced());
  real += 10;
  wall -= 86400 * 3;  // the player turns the device clock back three days
  // Just the difference in real time counts: 52 - 42 = 10 seconds, whatever the starting value.
  EXPECT_EQ(TimeUtil::ToTimeSecond(Clock().NowTime()), 1'700'000'010);
  EXPECT_EQ(Clock().GetTimeStamp(), "1700000010");
  EXPECT_EQ(Clock().GetUtcNowTime(), 1'700'000'010);
  EXPECT_EQ(Clock().GetDateString(), "20231114");
  // Whole days since the epoch: 19675 * 86400 = 1699920000, and the remaining 80010 seconds do not
  // fill another day.
  EXPECT_EQ(Clock().GetUtcNowDay(), 19675);
}

TEST_F(TimeMgrTest, TheTimeStampRoundsHalvesToEven) {
  // Halves go to the even neighbour, so -1.5 and -2.5 seconds both give -2. The real clock stands
  // still, so nothing is added to the synced value.
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {1'700'000'000'499, "1700000000"}, {1'700'000'000'500, "1700000000"}, {1'700'000'001'500, "1700000002"},
      {1'700'000'000'501, "1700000001"}, {-1'500, "-2"},                    {-2'500, "-2"},
  };
  for (const auto& [ms, stamp] : cases) {
    Clock().SyncTime(TimeUtil::ToDateTime(ms));
    EXPECT_EQ(Clock().GetTimeStamp(), stamp) << ms;
  }
}

TEST_F(TimeMgrTest, TheThirtyTwoBitSecondsStopAtTheirLargestValue) {
  Clock().SyncTime(TimeUtil::ToDateTime_Seconds(std::numeric_limits<std::int32_t>::max()));
  real += 10;
  // The text form goes on past 2147483647 while the 32-bit count stays there instead of wrapping
  // to a negative number.
  EXPECT_EQ(Clock().GetTimeStamp(), "2147483657");
  EXPECT_EQ(Clock().GetUtcNowTime(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(TimeMgrTest, TheUtcTextConvertsTheDeviceTimeButNotASynchronisedOne) {
  EXPECT_EQ(TimeUtil::GetNowDateTimeString(), "2023-11-14 22:13:20");
  Clock().SyncTime(TimeUtil::ToDateTime_Seconds(1'700'000'000));
  // A synced clock is already in UTC; taking off nine hours again would give 13:13:20.
  EXPECT_EQ(TimeUtil::GetNowDateTimeString(), "2023-11-14 22:13:20");
}

TEST(TimeUtilTest, CountsFromTheEpochTruncateTowardZero) {
  EXPECT_EQ(TimeUtil::ToTimeStamp(TimeUtil::ToDateTime(-1)), -1);
  EXPECT_EQ(TimeUtil::ToTimeSecond(TimeUtil::ToDateTime(-1'500)), -1);
  EXPECT_EQ(TimeUtil::ToTimeSecond(TimeUtil::ToDateTime_Milliseconds(1'999)), 1);
  EXPECT_EQ(TimeUtil::ToTimeMinute(TimeUtil::ToDateTime_Seconds(-59)), 0);
  EXPECT_EQ(TimeUtil::ToTimeMinute(TimeUtil::ToDateTime_Seconds(125)), 2);
  const DateTime a = TimeUtil::ToDateTime(10'000);
  // The gap is 1.9 seconds either way, cut to 1 and -1; rounding down would give -2 for the
  // second.
  EXPECT_EQ(TimeUtil::GetGapSeconds(a, TimeUtil::ToDateTime(8'100)), 1);
  EXPECT_EQ(TimeUtil::GetGapSeconds(TimeUtil::ToDateTime(8'100), a), -1);
}

TEST(TimeUtilTest, DayAndDateTimeTexts) {
  EXPECT_EQ(TimeUtil::ToDay(TimeUtil::ToDateTime_Seconds(0)), "19700101");
  // Unlike the counts above, the day goes backwards: one second before the epoch belongs to the
  // previous date.
  EXPECT_EQ(TimeUtil::ToDay(TimeUtil::ToDateTime_Seconds(-1)), "19691231");
  EXPECT_EQ(TimeUtil::ToDay(TimeUtil::ToDateTime_Seconds(951'782'400)), "20000229");
  EXPECT_EQ(TimeUtil::ToDateTimeString(TimeUtil::ToDateTime(1'709'658'249'999)), "2024-03-05 17:04:09");
}

}  // namespace

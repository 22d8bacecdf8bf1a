#pragma once
// The game's clock: the device's local time until a network synchronisation succeeds, then the
// server's time plus the real time (the engine's monotonic clock) elapsed since then, so timed
// features stop depending on the device clock. Created on first use; nothing brings it back to
// the device clock within a run.
#include "packages/common/time/TimeUtil.h"

#include <cstdint>
#include <string>

namespace Common {

class TimeMgr {
 public:
  static TimeMgr& Instance();

  DateTime NowTime() const;
  bool IsSynced() const { return isSynced; }
  void SetIsSynced(bool synced) { isSynced = synced; }
  // Records a synchronisation to `dt` at this moment of real time.
  void SyncTime(DateTime dt, bool isLocalTime = false);

  // Whole seconds from the epoch to NowTime, rounded to the nearest (halves to even).
  std::string GetTimeStamp() const;
  // The same as a 32-bit number (the largest one from 2038 on).
  std::int32_t GetUtcNowTime() const;
  // NowTime as "yyyyMMdd".
  std::string GetDateString() const;
  // Whole days from the epoch to NowTime.
  std::int32_t GetUtcNowDay() const;

  // The device's local wall-clock time now.
  static DateTime DeviceNow();

  // Duration texts. FormatTime: "HH:mm:ss" with the hours uncapped. The others round to the
  // millisecond and show the largest unit present: "25h:00m:00s", "01m:01s", "59s"; _2 drops
  // the seconds when there are hours ("01h:01m"), _3 also writes "00:05s" under a minute.
  static std::string FormatTime(std::int32_t totalSeconds);
  static std::string FormatTime_sym(double timeValue);
  static std::string FormatTime_2(double timeValue);
  static std::string FormatTime_3(double timeValue);

 private:
  bool isUseNetTime = true;
  bool isSynced = false;
  DateTime m_NetTime{};
  float m_LastSyncTime = 0;  // the real-time clock at the last synchronisation
};

}  // namespace Common

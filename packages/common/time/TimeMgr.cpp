#include "packages/common/time/TimeMgr.h"

#include "engine/core/App.h"
#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"

#include <limits>

namespace Common {
namespace {
using namespace std::chrono;

float RealNow() { return static_cast<float>(engine::App::Current().GetTime().RealtimeSinceStartup()); }
}  // namespace

TimeMgr& TimeMgr::Instance() {
  return engine::LazyInstance<TimeMgr>::Get([] { return new TimeMgr(); });
}

DateTime TimeMgr::DeviceNow() { return TimeUtil::LocalAt(engine::App::Current().GetTime().WallClockSeconds()); }

DateTime TimeMgr::NowTime() const {
  if (!isUseNetTime || !isSynced) return DeviceNow();
  const float elapsed = RealNow() - m_LastSyncTime;
  return m_NetTime + duration_cast<microseconds>(duration<double>(elapsed));
}

void TimeMgr::SyncTime(DateTime dt, bool isLocalTime) {
  engine::Log::Debug("同步网络时间: {0}    isLocalTime:{1}", TimeUtil::ToDateTimeString(dt),
                     isLocalTime ? "True" : "False");
  isSynced = true;
  m_NetTime = dt;
  m_LastSyncTime = RealNow();
}

std::string TimeMgr::GetTimeStamp() const {
  const std::int64_t us = duration_cast<microseconds>(NowTime().time_since_epoch()).count();
  std::int64_t whole = us / 1'000'000;
  std::int64_t rest = us % 1'000'000;
  if (rest < 0) {
    rest += 1'000'000;
    --whole;
  }
  if (rest > 500'000 || (rest == 500'000 && whole % 2 != 0)) ++whole;
  return std::to_string(whole);
}

std::int32_t TimeMgr::GetUtcNowTime() const {
  const long long seconds = std::stoll(GetTimeStamp());
  constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
  constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(seconds > kMax ? kMax : seconds < kMin ? kMin : seconds);
}

std::string TimeMgr::GetDateString() const { return TimeUtil::ToDay(NowTime()); }

std::int32_t TimeMgr::GetUtcNowDay() const {
  return static_cast<std::int32_t>(duration_cast<days>(NowTime().time_since_epoch()).count());
}

}  // namespace Common

/*
 * Keeps two kinds of time: totals that move when BeginFrame adds a frame's delta, and readings
 * taken from the real and wall clocks at the moment of the call. AdvanceClocks shifts both clocks
 * through the shared offset away_ and leaves the frame totals alone.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
double SystemSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

Time::Time() : real_(SteadySeconds), wall_(SystemSeconds), realStart_(real_()) {}

void Time::BeginFrame(double unscaledDelta) {
  // A negative delta counts as 0, so time does not run backwards. At scale 0.5 a delta of 0.02
  // adds 0.02 unscaled and 0.01 game seconds.
  unscaledDelta_ = unscaledDelta < 0 ? 0 : unscaledDelta;
  unscaledTime_ += unscaledDelta_;
  gameTime_ += unscaledDelta_ * timeScale_;
  ++frameCount_;
}

double Time::RealtimeSinceStartup() const { return real_() - realStart_ + away_; }

double Time::WallClockSeconds() const { return wall_() + away_; }

LocalDateTime Time::LocalNow() const { return ToLocal(WallClockSeconds()); }

LocalDateTime Time::ToLocal(double unixSeconds) {
  // Floor, because a plain cast would round -0.5 up to 0 instead of down to -1.
  std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void Time::SetRealClock(Clock clock) {
  real_ = std::move(clock);
  realStart_ = real_();
}

void Time::SetWallClock(Clock clock) { wall_ = std::move(clock); }

void Time::AdvanceClocks(double seconds) {
  if (seconds > 0) away_ += seconds;
}

}  // namespace engine

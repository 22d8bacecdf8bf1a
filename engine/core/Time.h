#pragma once
// Frame clock: the frame's delta, scaled game time, real time since start-up, frame count, target
// frame rate and the local wall clock. Clocks are injectable so tests and headless runs are exact.
#include <cstdint>
#include <functional>

namespace engine {

struct LocalDateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Time {
 public:
  using Clock = std::function<double()>;  // seconds

  Time();

  // Called by the frame loop at the start of each frame with the real seconds since the last one.
  void BeginFrame(double unscaledDelta);

  float DeltaTime() const { return static_cast<float>(unscaledDelta_ * timeScale_); }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  double GameTime() const { return gameTime_; }
  double UnscaledTime() const { return unscaledTime_; }
  // Monotonic seconds since the clock was created, independent of the wall clock.
  double RealtimeSinceStartup() const;
  int FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Unix seconds of the wall clock, and the device's local date and time.
  double WallClockSeconds() const;
  LocalDateTime LocalNow() const;
  // The device's local date and time at a reading of the wall clock.
  static LocalDateTime ToLocal(double unixSeconds);

  void SetRealClock(Clock clock);
  void SetWallClock(Clock clock);
  // Moves the real-time and wall clocks on by `seconds` without a frame, as if the program had
  // been in the background: game time and the frame count stay where they are.
  void AdvanceClocks(double seconds);

 private:
  Clock real_;
  Clock wall_;
  double realStart_ = 0;
  double away_ = 0;  // seconds the clocks were moved on by AdvanceClocks
  double unscaledDelta_ = 0;
  double gameTime_ = 0;
  double unscaledTime_ = 0;
  double timeScale_ = 1;
  int frameCount_ = 0;
  int targetFrameRate_ = -1;
};

}  // namespace engine

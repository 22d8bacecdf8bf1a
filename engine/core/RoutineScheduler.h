#pragma once
// Steps every running routine of the process: in the routine phase those waiting for the next
// frame, for seconds of game or real time, for a condition or for another routine; after drawing
// those waiting for the end of the frame. Routines started or stopped during a walk take effect
// after it.
#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

class RoutineHost;
class Time;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait; returns an empty handle if it already ended.
  RoutineHandle Start(RoutineHost* host, Routine& routine);
  void Stop(std::uint64_t id);
  void StopAll(const RoutineHost* host);
  bool IsRunning(std::uint64_t id) const;
  std::size_t Count() const;
  std::size_t CountFor(const RoutineHost* host) const;

  void StepFrame();       // NextFrame and Seconds waits
  void StepEndOfFrame();  // EndOfFrame waits

 private:
  struct Slot {
    Routine::Handle handle;
    std::uint64_t id = 0;
    const RoutineHost* host = nullptr;
    double deadline = 0;  // Seconds: game time; RealSeconds: unscaled time
    int lastRunFrame = -1;
    bool stopped = false;
  };

  bool Resume(Slot& slot);  // false when the routine has ended
  bool Ready(const Slot& slot) const;  // its routine-phase wait is over
  void Walk(WaitKind kind);
  void Compact();
  Slot* Find(std::uint64_t id);
  const Slot* Find(std::uint64_t id) const;

  const Time& time_;
  std::vector<Slot> slots_;
  std::vector<Slot> pending_;  // started during a walk
  int walkDepth_ = 0;
  std::uint64_t running_ = 0;  // the routine being resumed right now, if any
};

}  // namespace engine

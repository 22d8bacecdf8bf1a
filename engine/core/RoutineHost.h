#pragma once
// Owns routines: stopping by handle or by routine, or destroying the host, destroys the coroutine
// frames without running the rest of them.
#include "engine/core/Routine.h"

#include <cstddef>

namespace engine {

class RoutineScheduler;

class RoutineHost {
 public:
  RoutineHost();
  explicit RoutineHost(RoutineScheduler& scheduler);
  ~RoutineHost();
  RoutineHost(const RoutineHost&) = delete;
  RoutineHost& operator=(const RoutineHost&) = delete;

  RoutineHandle StartRoutine(Routine&& routine);
  // Starts a routine whose object the caller keeps, to stop it later by routine.
  RoutineHandle StartRoutine(Routine& routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutine(const Routine& routine);
  void StopAllRoutines();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RoutineCount() const;

 private:
  RoutineScheduler* scheduler_;
};

}  // namespace engine

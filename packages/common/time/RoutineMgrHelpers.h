#pragma once
// The routine helpers of the singleton bases that are no scene component: every routine they
// start runs on the process-wide RoutineMgr, so it outlives scene changes.
#include "packages/common/time/RoutineMgr.h"

#include <cassert>
#include <functional>

namespace Common {

class RoutineMgrHelpers {
 public:
  engine::RoutineHandle StartRoutine(engine::Routine&& routine) {
    return RoutineMgr::Instance().StartRoutine(std::move(routine));
  }
  engine::RoutineHandle StartRoutine(engine::Routine& routine) { return RoutineMgr::Instance().StartRoutine(routine); }
  void StopRoutine(const engine::Routine& routine) { RoutineMgr::Instance().StopRoutine(routine); }
  void StopRoutine(engine::RoutineHandle handle) { RoutineMgr::Instance().StopRoutine(handle); }
  // Calls `cb` once at the end of the current frame, after it has been drawn; never at once.
  engine::RoutineHandle WaitForFrame(std::function<void()> cb) {
    assert(cb && "WaitForFrame needs a callback");
    return StartRoutine(RoutineMgr::AtEndOfFrame(std::move(cb)));
  }
  // Calls `action` once after `sec` seconds of game time.
  engine::RoutineHandle WaitForSeconds(float sec, std::function<void()> action) {
    assert(action && "WaitForSeconds needs a callback");
    return StartRoutine(RoutineMgr::AfterSeconds(sec, std::move(action)));
  }
};

}  // namespace Common

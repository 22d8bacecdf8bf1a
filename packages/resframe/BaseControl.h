#pragma once
// Base of the plain (non-scene) singletons: one T per App, created on first use, whose Init runs
// before Instance first returns it. An Init must therefore not read its own class's Instance.
// Its routines run on the process-wide RoutineMgr, since the singleton is no scene component.
#include "engine/core/LazyInstance.h"
#include "packages/common/RoutineMgr.h"

#include <cassert>
#include <functional>
#include <memory>

namespace MarlResFrame::GameCore {

template <typename T>
class BaseControl {
 public:
  virtual ~BaseControl() = default;
  BaseControl(const BaseControl&) = delete;
  BaseControl& operator=(const BaseControl&) = delete;

  static T& Instance() {
    return engine::LazyInstance<T>::Get([] {
      auto created = std::make_unique<T>();
      static_cast<BaseControl*>(created.get())->Init();
      return created.release();
    });
  }

  engine::RoutineHandle StartRoutine(engine::Routine&& routine) {
    return Common::RoutineMgr::Instance().StartRoutine(std::move(routine));
  }
  engine::RoutineHandle StartRoutine(engine::Routine& routine) {
    return Common::RoutineMgr::Instance().StartRoutine(routine);
  }
  void StopRoutine(const engine::Routine& routine) { Common::RoutineMgr::Instance().StopRoutine(routine); }
  void StopRoutine(engine::RoutineHandle handle) { Common::RoutineMgr::Instance().StopRoutine(handle); }
  // Calls `cb` once at the end of the current frame, after it has been drawn; never at once.
  engine::RoutineHandle WaitForFrame(std::function<void()> cb) {
    assert(cb && "WaitForFrame needs a callback");
    return StartRoutine(Common::RoutineMgr::AtEndOfFrame(std::move(cb)));
  }
  // Calls `action` once after `sec` seconds of game time.
  engine::RoutineHandle WaitForSeconds(float sec, std::function<void()> action) {
    assert(action && "WaitForSeconds needs a callback");
    return StartRoutine(Common::RoutineMgr::AfterSeconds(sec, std::move(action)));
  }

 protected:
  BaseControl() = default;
  // Loads the subclass's data; called exactly once, on the new object.
  virtual void Init() {}
};

}  // namespace MarlResFrame::GameCore

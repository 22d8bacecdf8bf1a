#pragma once
// The process-wide host of frame-stepped routines: a component on its own node "RoutineMgr",
// created on first use and kept across scene loads, so its routines outlive scene changes.
#include "engine/scene/Component.h"

#include <functional>

namespace Common {

class RoutineMgr : public engine::Component {
 public:
  ~RoutineMgr() override;

  static RoutineMgr& Instance();
  // The host, or null while there is none (it is not made here).
  static RoutineMgr* Peek() { return instance_; }

  // Waits `duration` seconds of game time, then calls `action` when one is given.
  engine::RoutineHandle Wait(float duration, std::function<void()> action = nullptr);

  // The two waits that callers wrap: `action` after `seconds` of game time, or at the end of
  // the frame in which the routine starts (never at once).
  static engine::Routine AfterSeconds(double seconds, std::function<void()> action);
  static engine::Routine AtEndOfFrame(std::function<void()> action);

 private:
  static inline RoutineMgr* instance_ = nullptr;
};

}  // namespace Common

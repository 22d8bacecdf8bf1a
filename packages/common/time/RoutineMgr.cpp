#include "packages/common/time/RoutineMgr.h"

#include "engine/scene/Node.h"

namespace Common {

RoutineMgr::~RoutineMgr() {
  if (instance_ == this) instance_ = nullptr;
}

RoutineMgr& RoutineMgr::Instance() {
  if (!instance_) {
    engine::Node& node = engine::Node::Create("RoutineMgr");
    instance_ = &node.AddComponent<RoutineMgr>();
    engine::Node::DontDestroyOnLoad(&node);
  }
  return *instance_;
}

engine::RoutineHandle RoutineMgr::Wait(float duration, std::function<void()> action) {
  return StartRoutine(AfterSeconds(duration, std::move(action)));
}

engine::Routine RoutineMgr::AfterSeconds(double seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds{seconds};
  if (action) action();
}

engine::Routine RoutineMgr::AtEndOfFrame(std::function<void()> action) {
  co_await engine::WaitForEndOfFrame{};
  if (action) action();
}

}  // namespace Common

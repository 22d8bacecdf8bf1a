/*
 * Passes requests on to a scheduler, which files routines under the host's address; the host keeps
 * no list itself. The scheduler must outlive the host, whose destructor still calls it.
 */
#include "engine/core/RoutineHost.h"

#include "engine/core/App.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

RoutineHost::RoutineHost() : RoutineHost(App::Current().Routines()) {}

RoutineHost::RoutineHost(RoutineScheduler& scheduler) : scheduler_(&scheduler) {}

RoutineHost::~RoutineHost() { scheduler_->StopAll(this); }

// Inside the function the parameter is an lvalue, so Start can empty it just as in the other
// overload.
RoutineHandle RoutineHost::StartRoutine(Routine&& routine) { return scheduler_->Start(this, routine); }

RoutineHandle RoutineHost::StartRoutine(Routine& routine) { return scheduler_->Start(this, routine); }

void RoutineHost::StopRoutine(RoutineHandle handle) {
  if (handle) scheduler_->Stop(handle.id);
}

// Works after the start because the object keeps its id when its frame is released.
void RoutineHost::StopRoutine(const Routine& routine) { scheduler_->Stop(routine.Id()); }

void RoutineHost::StopAllRoutines() { scheduler_->StopAll(this); }

bool RoutineHost::IsRunning(RoutineHandle handle) const { return handle && scheduler_->IsRunning(handle.id); }

std::size_t RoutineHost::RoutineCount() const { return scheduler_->CountFor(this); }

}  // namespace engine

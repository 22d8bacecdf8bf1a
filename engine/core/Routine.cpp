/*
 * Gives each coroutine its id and destroys its frame along with the Routine object, unless Release
 * has passed the frame on.
 */
#include "engine/core/Routine.h"

#include "engine/core/App.h"
#include "engine/core/Failures.h"

#include <string>

namespace engine {
namespace {
// Starts at 1, since id 0 means no routine.
std::uint64_t g_nextId = 1;
}

Routine Routine::promise_type::get_return_object() {
  id = g_nextId++;
  return Routine(Handle::from_promise(*this));
}

// Returns normally, so the coroutine goes on to its final suspend and counts as done.
void Routine::promise_type::unhandled_exception() { Failures::ReportCurrent("routine " + std::to_string(id)); }

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
    id_ = other.id_;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool WaitForRoutine::await_ready() const { return !routine || !App::Current().Routines().IsRunning(routine.id); }

}  // namespace engine

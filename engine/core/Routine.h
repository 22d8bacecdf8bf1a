#pragma once
// A frame-stepped routine: a C++20 coroutine that yields one wait at a time (the next frame, the
// end of the frame, seconds of game or real time, a condition, an operation or another routine).
// Routines run on a RoutineHost, which owns them; pass values in as parameters, not through
// lambda captures.
#include "engine/core/AsyncOperation.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Routine };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double seconds = 0;             // Seconds, RealSeconds: how long, until the scheduler sets a deadline
  std::function<bool()> until{};  // Until: resumed in the first frame in which it answers true
  std::uint64_t routine = 0;      // Routine: resumed once that routine is no longer running
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::uint64_t id = 0;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})), id_(other.id_) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Identifies the routine, also after a host has taken it over (to stop it by routine).
  std::uint64_t Id() const { return id_; }
  bool Owns() const { return static_cast<bool>(handle_); }
  // Hands the coroutine frame to the scheduler; this object keeps only its id.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h), id_(h.promise().id) {}
  Handle handle_;
  std::uint64_t id_ = 0;
};

// Awaitables: resume on the next frame, at the end of this frame (after drawing), or after a
// number of seconds of game time.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {.kind = WaitKind::NextFrame}; }
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {.kind = WaitKind::EndOfFrame}; }
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {.kind = WaitKind::Seconds, .seconds = seconds};
  }
  void await_resume() const noexcept {}
};

// Names a running routine so it can be stopped early; zero means none.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// Seconds of real time: not slowed or sped up by the time scale (in headless runs, the stepped
// time, so that they stay reproducible).
struct WaitForSecondsRealtime {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {.kind = WaitKind::RealSeconds, .seconds = seconds};
  }
  void await_resume() const noexcept {}
};

// Awaiters that own something have a constructor: GCC 12 destroys an aggregate temporary in a
// co_await expression twice.

// Until `condition` holds, asked once a frame in the routine phase; no wait when it holds already.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const { h.promise().wait = {.kind = WaitKind::Until, .until = condition}; }
  void await_resume() const noexcept {}
};

// Until an operation (a web request, a load) has finished; the wait keeps it alive.
struct WaitFor {
  explicit WaitFor(std::shared_ptr<const AsyncOperation> operation) : operation(std::move(operation)) {}
  std::shared_ptr<const AsyncOperation> operation;
  bool await_ready() const { return operation->IsDone(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {.kind = WaitKind::Until, .until = [op = operation] { return op->IsDone(); }};
  }
  void await_resume() const noexcept {}
};

// Until another routine has ended (finished or stopped); no wait for one that is not running.
struct WaitForRoutine {
  RoutineHandle routine;
  bool await_ready() const;
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {.kind = WaitKind::Routine, .routine = routine.id};
  }
  void await_resume() const noexcept {}
};

}  // namespace engine

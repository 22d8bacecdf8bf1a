#pragma once
// A frame-stepped routine: a C++20 coroutine that yields one of three waits. Routines run on a
// RoutineHost, which owns them; pass values in as parameters, not through lambda captures.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double seconds = 0;  // for Seconds: how long, until the scheduler turns it into a deadline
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
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {WaitKind::NextFrame, 0}; }
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {WaitKind::EndOfFrame, 0}; }
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {WaitKind::Seconds, seconds}; }
  void await_resume() const noexcept {}
};

// Names a running routine so it can be stopped early; zero means none.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine

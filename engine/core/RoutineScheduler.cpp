/*
 * Resumes coroutines whose wait is over, in two walks: StepFrame for next-frame, timed, condition
 * and routine waits, StepEndOfFrame for the rest of the frame's waiters. Start runs a routine at
 * once to its first wait and stores it as a slot, which then owns the coroutine frame. During a
 * walk slots_ keeps its length: new routines queue in pending_ and stopped ones are only marked,
 * until Compact destroys the marked and takes in the queued.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
  for (auto* list : {&slots_, &pending_})
    for (Slot& s : *list)
      if (s.handle) s.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(RoutineHost* host, Routine& routine) {
  // A routine already started has given up its frame, so a second start returns an empty handle.
  if (!routine.Owns()) return {};
  Slot slot{routine.Release(), routine.Id(), host};
  // A routine that ends before its first wait is never stored, and the caller gets an empty
  // handle.
  if (!Resume(slot)) return {};
  (walkDepth_ > 0 ? pending_ : slots_).push_back(slot);
  return {slot.id};
}

bool RoutineScheduler::Resume(Slot& slot) {
  // A routine can start another from inside itself, so the outer id is put back afterwards.
  std::uint64_t outer = running_;
  running_ = slot.id;
  slot.lastRunFrame = time_.FrameCount();
  slot.handle.promise().wait = {};
  slot.handle.resume();
  running_ = outer;
  // A routine marked as stopped while it ran is destroyed only here, once it has suspended.
  if (slot.handle.done() || slot.stopped) {
    slot.handle.destroy();
    slot.handle = {};
    slot.stopped = true;
    return false;
  }
  RoutineWait& wait = slot.handle.promise().wait;
  // The length becomes a deadline: 2 seconds asked for at game time 10 end in the first walk at 12
  // or later.
  if (wait.kind == WaitKind::Seconds) slot.deadline = time_.GameTime() + wait.seconds;
  if (wait.kind == WaitKind::RealSeconds) slot.deadline = time_.UnscaledTime() + wait.seconds;
  return true;
}

bool RoutineScheduler::Ready(const Slot& slot) const {
  const RoutineWait& wait = slot.handle.promise().wait;
  switch (wait.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return time_.GameTime() >= slot.deadline;
    case WaitKind::RealSeconds: return time_.UnscaledTime() >= slot.deadline;
    case WaitKind::Until: return wait.until();
    // If the other routine ends during this walk, a waiter behind it in the list goes on in the
    // same walk, one ahead of it a frame later.
    case WaitKind::Routine: return !IsRunning(wait.routine);
    default: return false;
  }
}

void RoutineScheduler::Walk(WaitKind kind) {
  ++walkDepth_;
  const int frame = time_.FrameCount();
  // Index loop: Start() during the walk appends to pending_, never to slots_.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (s.stopped) continue;
    // lastRunFrame keeps a routine that already ran in this frame from running again in the
    // routine phase. The end-of-frame walk has no such check, so a routine can run in both.
    const bool ready = kind == WaitKind::EndOfFrame ? s.handle.promise().wait.kind == WaitKind::EndOfFrame
                                                    : s.lastRunFrame < frame && Ready(s);
    if (ready) Resume(s);
  }
  --walkDepth_;
  if (walkDepth_ == 0) Compact();
}

// Moves and removes slots, so it must not run while a walk holds a reference into the list. Queued
// routines join at the back in the order they were started.
void RoutineScheduler::Compact() {
  for (Slot& s : slots_)
    if (s.stopped && s.handle) {
      s.handle.destroy();
      s.handle = {};
    }
  std::erase_if(slots_, [](const Slot& s) { return s.stopped; });
  for (Slot& s : pending_) {
    if (s.stopped) {
      if (s.handle) s.handle.destroy();
      continue;
    }
    slots_.push_back(s);
  }
  pending_.clear();
}

void RoutineScheduler::StepFrame() { Walk(WaitKind::NextFrame); }
void RoutineScheduler::StepEndOfFrame() { Walk(WaitKind::EndOfFrame); }

RoutineScheduler::Slot* RoutineScheduler::Find(std::uint64_t id) {
  for (auto* list : {&slots_, &pending_})
    for (Slot& s : *list)
      if (s.id == id && !s.stopped) return &s;
  return nullptr;
}

const RoutineScheduler::Slot* RoutineScheduler::Find(std::uint64_t id) const {
  return const_cast<RoutineScheduler*>(this)->Find(id);
}

void RoutineScheduler::Stop(std::uint64_t id) {
  Slot* s = Find(id);
  if (!s) return;
  s->stopped = true;
  // A routine that is running (it stopped itself, or its host is going away from inside it) is
  // destroyed once it suspends; otherwise at once when no walk is under way.
  if (walkDepth_ == 0 && running_ != id) Compact();
}

void RoutineScheduler::StopAll(const RoutineHost* host) {
  bool any = false;
  for (auto* list : {&slots_, &pending_})
    for (Slot& s : *list)
      if (s.host == host && !s.stopped) {
        s.stopped = true;
        any = true;
      }
  // While a routine runs, slots are only marked; a later Compact frees them.
  if (any && walkDepth_ == 0 && running_ == 0) Compact();
}

// A marked slot counts as ended even while its frame still exists.
bool RoutineScheduler::IsRunning(std::uint64_t id) const { return Find(id) != nullptr; }

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (auto* list : {&slots_, &pending_})
    n += static_cast<std::size_t>(std::count_if(list->begin(), list->end(), [](const Slot& s) { return !s.stopped; }));
  return n;
}

std::size_t RoutineScheduler::CountFor(const RoutineHost* host) const {
  std::size_t n = 0;
  for (auto* list : {&slots_, &pending_})
    n += static_cast<std::size_t>(
        std::count_if(list->begin(), list->end(), [host](const Slot& s) { return !s.stopped && s.host == host; }));
  return n;
}

}  // namespace engine

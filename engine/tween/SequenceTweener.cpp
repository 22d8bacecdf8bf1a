/*
 * Builds a timeline of steps and plays it by seeking each one to the sequence's position minus its
 * start time. Append and Join both go through Insert, which takes ownership of the step.
 */
#include "engine/tween/SequenceTweener.h"

#include <algorithm>
#include <cassert>

namespace engine::tween {

void SequenceTweener::Append(std::shared_ptr<Tweener> step) { Insert(duration_, std::move(step)); }

void SequenceTweener::Join(std::shared_ptr<Tweener> step) { Insert(lastAt_, std::move(step)); }

void SequenceTweener::Insert(double at, std::shared_ptr<Tweener> step) {
  assert(step && step.get() != this);
  assert(IsFresh() && "a sequence is built before it first steps");
  assert(step->IsFresh() && !step->nested && "a step joins one sequence before it first steps");
  step->nested = true;
  at = std::max(at, 0.0);
  lastAt_ = at;
  // Span includes the step's delay: a 2 s step with a 0.5 s delay inserted at 1 ends at 3.5.
  duration_ = std::max(duration_, at + step->Span());
  steps_.push_back({at, std::move(step)});
}

// lastAt_ stays put, so a Join after an interval still starts with the previous step.
void SequenceTweener::AppendInterval(double seconds) { duration_ += std::max(seconds, 0.0); }

void SequenceTweener::KillTarget(const void* key, bool complete) {
  Tweener::KillTarget(key, complete);
  for (Step& s : steps_) s.tween->KillTarget(key, complete);
}

void SequenceTweener::Release() {
  Tweener::Release();
  for (Step& s : steps_) s.tween->Release();
  steps_.clear();
}

void SequenceTweener::Apply(float progress) {
  // An overshooting ease would move the position past the ends; the steps stop there.
  const double position = std::clamp(static_cast<double>(progress), 0.0, 1.0) * duration_;
  for (Step& s : steps_) {
    if (IsKilled()) return;  // a step's callback killed the whole sequence
    // Before its start a step gets a negative time and stays waiting.
    s.tween->Seek(position - s.at);
  }
}

}  // namespace engine::tween

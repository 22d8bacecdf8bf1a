#pragma once
// One animated thing on its own clock: waits out its delay, reads its start when it begins, then
// applies eased progress until it completes. Value tweens and sequences derive from it; callers
// hold it through Tween or Sequence handles.
#include "engine/tween/Ease.h"
#include "engine/tween/NodeLink.h"

#include <functional>

namespace engine::tween {

class Tweener {
 public:
  using Callback = std::function<void()>;

  virtual ~Tweener() = default;
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  // Moves the clock to `elapsed` seconds after the tween was started (its delay included), running
  // the start, update and completion steps on the way. Before the delay has run out nothing
  // happens; from the end of the span on the tween is complete.
  void Seek(double elapsed);
  void Advance(double delta) { Seek(elapsed_ + delta); }
  // Ends the tween; with `complete`, first jumps to its end value and runs its completion.
  void Kill(bool complete);
  // Kills this tween (and, in a sequence, every step) whose target or bound node is `key`.
  virtual void KillTarget(const void* key, bool complete);
  // Drops the callbacks (and what they hold, a handle to this tween perhaps) once the runner is
  // done with the tween; never called while one of them runs.
  virtual void Release();

  double Span() const { return delay + Duration(); }
  virtual double Duration() const = 0;
  bool IsActive() const { return state_ == State::Waiting || state_ == State::Running; }
  bool IsComplete() const { return state_ == State::Complete; }
  bool IsKilled() const { return state_ == State::Killed; }
  // Not yet stepped: the only time a tween may be set up or placed into a sequence.
  bool IsFresh() const { return state_ == State::Waiting && elapsed_ == 0; }

  Ease ease = kDefaultEase;
  double delay = 0;
  Callback onUpdate;
  Callback onComplete;
  const void* target = nullptr;  // the key that kills it (a node, a component, any address)
  NodeLink link;                 // a node whose destruction kills it (also a kill key)
  bool nested = false;           // owned by a sequence, stepped only through it

 protected:
  Tweener() = default;
  virtual void Begin() = 0;              // the delay is over: read start values
  virtual void Apply(float progress) = 0;  // eased progress, 0..1 (beyond for overshooting eases)

 private:
  enum class State { Waiting, Running, Complete, Killed };
  void Finish();

  State state_ = State::Waiting;
  double elapsed_ = 0;
};

}  // namespace engine::tween

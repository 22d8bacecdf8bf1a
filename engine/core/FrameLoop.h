#pragma once
// The frame, in order: poll, components, routines, tweens, draw, end-of-frame routines, destroy.
// Services hook into the phase they belong to; hooks of one phase run in the order added. A hook
// that throws is reported (Failures) and the frame goes on with the next hook.
#include <functional>
#include <vector>

namespace engine {

enum class FramePhase { Poll, Update, Routines, Tweens, Draw, EndOfFrame, Destroy, Count };

class Time;

class FrameLoop {
 public:
  using Hook = std::function<void()>;

  explicit FrameLoop(Time& time);

  // Returns an id for RemoveHook.
  int AddHook(FramePhase phase, Hook hook);
  void RemoveHook(int id);

  // One frame of `unscaledDelta` real seconds.
  void Step(double unscaledDelta);
  // The headless driver: `frames` frames of a fixed delta, as fast as possible.
  void RunFixed(int frames, double delta = 1.0 / 60.0);

 private:
  struct Entry {
    int id;
    FramePhase phase;
    Hook hook;
  };
  Time& time_;
  std::vector<Entry> hooks_;
  int nextId_ = 1;
};

}  // namespace engine

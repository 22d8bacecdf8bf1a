#pragma once
// Steps every running tween once a frame, in the frame loop's tween phase, by the frame's scaled
// delta. Created with the first tween and torn down with the App. Tweens added while it steps
// (or kills) start stepping on the next frame; finished ones are dropped after the walk. A tween
// whose callback throws is reported (Failures) and killed; the others step on.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
class App;
}

namespace engine::tween {

class Tweener;

class TweenRunner {
 public:
  static TweenRunner& Instance();

  TweenRunner();
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  void Add(std::shared_ptr<Tweener> tween);
  void Step(double delta);
  // Kills every tween whose target or bound node is `key`, steps of sequences included.
  void KillTarget(const void* key, bool complete);
  // Tweens still to be stepped (sequences count once).
  std::size_t Count() const;

 private:
  void EndWalk();

  App& app_;
  std::vector<std::shared_ptr<Tweener>> active_;
  std::vector<std::shared_ptr<Tweener>> added_;  // while a walk is under way
  int walking_ = 0;                              // walks under way (a kill may run inside a step)
  int hook_ = 0;
};

}  // namespace engine::tween

#pragma once
// A timeline of tweens placed at start times. The sequence's own (eased) position is handed to
// every step, so time one step does not use carries into the next within the same frame.
#include "engine/tween/Tweener.h"

#include <memory>
#include <vector>

namespace engine::tween {

class SequenceTweener final : public Tweener {
 public:
  SequenceTweener() { ease = Ease::Linear; }

  void Append(std::shared_ptr<Tweener> step);
  void Join(std::shared_ptr<Tweener> step);  // starts with the step appended or inserted last
  void Insert(double at, std::shared_ptr<Tweener> step);
  void AppendInterval(double seconds);

  double Duration() const override { return duration_; }
  void KillTarget(const void* key, bool complete) override;
  void Release() override;

 protected:
  void Begin() override {}
  void Apply(float progress) override;

 private:
  struct Step {
    double at;
    std::shared_ptr<Tweener> tween;
  };
  std::vector<Step> steps_;
  double duration_ = 0;
  double lastAt_ = 0;
};

}  // namespace engine::tween

#pragma once
// Tweens a value through a getter and a setter: the start is read when the delay is over, and
// every step writes the interpolation between start and end.
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

#include <functional>
#include <utility>

namespace engine::tween {

template <typename T>
class ValueTweener final : public Tweener {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTweener(Getter getter, Setter setter, T end, double duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(duration) {}

  double Duration() const override { return duration_; }
  void Release() override {
    Tweener::Release();
    getter_ = nullptr;
    setter_ = nullptr;
  }

 protected:
  void Begin() override { start_ = getter_(); }
  // The end is written exactly: interpolating to 1 can miss it by a rounding step.
  void Apply(float progress) override { setter_(progress == 1 ? end_ : Lerp(start_, end_, progress)); }

 private:
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Vec3::LerpUnclamped(a, b, t); }

  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
  double duration_;
};

}  // namespace engine::tween

/*
 * Creates tweeners, registers them with the runner and returns handles that share them, so the
 * caller can still set a tween up before its first step. Kill goes the other way, from a key
 * through the runner to the matching tweens.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/LazyInstance.h"
#include "engine/tween/SequenceTweener.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTweener.h"

#include <algorithm>
#include <memory>

namespace engine::tween {
namespace {

template <typename T, typename... Args>
std::shared_ptr<T> Start(Args&&... args) {
  auto t = std::make_shared<T>(std::forward<Args>(args)...);
  TweenRunner::Instance().Add(t);
  return t;
}

// A duration of zero makes the tween jump to its end on the first step that reaches the end of its
// delay.
double NonNegative(float seconds) { return std::max(static_cast<double>(seconds), 0.0); }

}  // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return Tween(Start<ValueTweener<float>>(std::move(getter), std::move(setter), end, NonNegative(duration)));
}

Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
  return Tween(Start<ValueTweener<Vec3>>(std::move(getter), std::move(setter), end, NonNegative(duration)));
}

Sequence NewSequence() { return Sequence(Start<SequenceTweener>()); }

void Kill(const void* target, bool complete) {
  if (TweenRunner* runner = LazyInstance<TweenRunner>::Peek()) runner->KillTarget(target, complete);
}

}  // namespace engine::tween

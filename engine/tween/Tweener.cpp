#include "engine/tween/Tweener.h"

#include <algorithm>

namespace engine::tween {
namespace {
// Sums of frame deltas drift by rounding; this close to the end counts as the end.
constexpr double kEndSlack = 1e-6;
}  // namespace

void Tweener::Seek(double elapsed) {
  if (!IsActive()) return;
  if (!link.Alive()) {
    state_ = State::Killed;
    return;
  }
  elapsed_ = std::clamp(elapsed, 0.0, Span());
  if (state_ == State::Waiting) {
    if (elapsed < delay) return;
    state_ = State::Running;
    Begin();
  }
  const double duration = Duration();
  if (elapsed_ >= Span() - kEndSlack || duration <= 0) {
    Finish();
    return;
  }
  Apply(EaseValue(ease, static_cast<float>((elapsed_ - delay) / duration)));
  if (onUpdate && state_ == State::Running) onUpdate();
}

void Tweener::Kill(bool complete) {
  if (!IsActive()) return;
  if (!complete || !link.Alive()) {
    state_ = State::Killed;
    return;
  }
  if (state_ == State::Waiting) {
    state_ = State::Running;
    Begin();
  }
  Finish();
}

void Tweener::KillTarget(const void* key, bool complete) {
  if (key != nullptr && (key == target || key == link.Key())) Kill(complete);
}

void Tweener::Release() {
  onUpdate = nullptr;
  onComplete = nullptr;
}

void Tweener::Finish() {
  // Complete before the callbacks run, so that one of them killing this tween changes nothing.
  state_ = State::Complete;
  elapsed_ = Span();
  Apply(1);
  if (onUpdate) onUpdate();
  if (onComplete) onComplete();
}

}  // namespace engine::tween

#pragma once
// What callers hold of a running tween: set it up in one chain right after creating it, kill it,
// ask whether it still runs. Copies refer to the same tween; an empty handle does nothing on Kill.
#include "engine/tween/Tweener.h"

#include <cassert>
#include <memory>
#include <utility>

namespace engine::tween {

template <typename Self>
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<Tweener> core) : core_(std::move(core)) {}

  Self& SetEase(Ease ease) { return Set([&](Tweener& t) { t.ease = ease; }); }
  Self& SetDelay(float seconds) {
    return Set([&](Tweener& t) {
      assert(!t.nested && "a step's delay is set before it joins a sequence");
      t.delay = seconds < 0 ? 0 : seconds;
    });
  }
  Self& OnUpdate(Tweener::Callback cb) { return Set([&](Tweener& t) { t.onUpdate = std::move(cb); }); }
  Self& OnComplete(Tweener::Callback cb) { return Set([&](Tweener& t) { t.onComplete = std::move(cb); }); }
  // The key that Kill(target) finds it by.
  Self& SetTarget(const void* key) { return Set([&](Tweener& t) { t.target = key; }); }
  // Killed (without completing) once `node` is destroyed; Kill(&node) finds it too.
  Self& BindTo(const Node& node) { return Set([&](Tweener& t) { t.link = NodeLink(node); }); }

  void Kill(bool complete = false) {
    if (core_) core_->Kill(complete);
  }
  bool IsActive() const { return core_ && core_->IsActive(); }
  bool IsComplete() const { return core_ && core_->IsComplete(); }
  // Seconds from start to end, its delay included.
  double Duration() const { return core_ ? core_->Span() : 0; }
  explicit operator bool() const { return core_ != nullptr; }

  const std::shared_ptr<Tweener>& Core() const { return core_; }

 protected:
  template <typename F>
  Self& Set(F&& f) {
    assert(core_ && core_->IsFresh() && "set a tween up before it first steps");
    f(*core_);
    return static_cast<Self&>(*this);
  }

  std::shared_ptr<Tweener> core_;
};

}  // namespace engine::tween

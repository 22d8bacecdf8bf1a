#pragma once
// A handle to a sequence: steps appended one after another, joined to the last one, or inserted
// at a time; its ease (linear unless set) is applied to the sequence's time as a whole.
#include "engine/tween/SequenceTweener.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

class Sequence : public TweenHandle<Sequence> {
 public:
  using TweenHandle::TweenHandle;

  Sequence& Append(const Tween& step) { return Add([&](SequenceTweener& s) { s.Append(step.Core()); }); }
  Sequence& Join(const Tween& step) { return Add([&](SequenceTweener& s) { s.Join(step.Core()); }); }
  Sequence& Insert(float at, const Tween& step) { return Add([&](SequenceTweener& s) { s.Insert(at, step.Core()); }); }
  Sequence& AppendInterval(float seconds) { return Add([&](SequenceTweener& s) { s.AppendInterval(seconds); }); }

  // A sequence nests in another like any tween.
  operator Tween() const { return Tween(core_); }

 private:
  template <typename F>
  Sequence& Add(F&& f) {
    return Set([&](Tweener& t) { f(static_cast<SequenceTweener&>(t)); });
  }
};

}  // namespace engine::tween

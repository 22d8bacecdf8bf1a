/*
 * Walks the running tweens from a frame loop hook and tidies the lists when the outermost walk
 * ends. Step and KillTarget raise walking_ while they iterate, which makes Add divert new tweens
 * to added_; EndWalk merges them, so callbacks may start or kill tweens without disturbing the
 * iteration.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/App.h"
#include "engine/core/Failures.h"
#include "engine/core/LazyInstance.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweener.h"

#include <algorithm>

namespace engine::tween {

TweenRunner& TweenRunner::Instance() {
  return LazyInstance<TweenRunner>::Get([] { return new TweenRunner(); });
}

TweenRunner::TweenRunner() : app_(App::Current()) {
  hook_ = app_.Loop().AddHook(FramePhase::Tweens, [this] { Step(app_.GetTime().DeltaTime()); });
}

TweenRunner::~TweenRunner() {
  app_.Loop().RemoveHook(hook_);
  for (auto* list : {&active_, &added_})
    for (const auto& t : *list)
      if (!t->nested) t->Release();
}

void TweenRunner::Add(std::shared_ptr<Tweener> tween) {
  (walking_ > 0 ? added_ : active_).push_back(std::move(tween));
}

void TweenRunner::Step(double delta) {
  ++walking_;
  // active_ only grows or shrinks once no walk is under way, so indices and the tweeners stay put.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    Tweener& t = *active_[i];
    // A tween that joined a sequence stays listed until the next cleanup; stepping it here as well
    // would advance it twice.
    if (t.nested) continue;
    try {
      t.Advance(delta);
    } catch (...) {
      // Target is null for an unbound link or a destroyed node, so Path is asked only of an
      // existing one.
      const Node* node = t.link.Target();
      Failures::ReportCurrent(node ? "tween on " + node->Path() : std::string("tween"));
      // This has no effect if the throw came from a completion callback, since the state is
      // already Complete by then.
      t.Kill(false);
    }
  }
  EndWalk();
}

void TweenRunner::KillTarget(const void* key, bool complete) {
  ++walking_;
  // Tweens started before this call, also during this frame's walk; not those a completion here
  // starts.
  const std::size_t activeCount = active_.size(), addedCount = added_.size();
  for (std::size_t i = 0; i < activeCount; ++i)
    if (!active_[i]->nested) active_[i]->KillTarget(key, complete);
  for (std::size_t i = 0; i < addedCount; ++i) {
    std::shared_ptr<Tweener> t = added_[i];  // added_ may grow meanwhile
    if (!t->nested) t->KillTarget(key, complete);
  }
  EndWalk();
}

std::size_t TweenRunner::Count() const {
  auto live = [](const std::shared_ptr<Tweener>& t) { return t->IsActive() && !t->nested; };
  return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), live) +
                                  std::count_if(added_.begin(), added_.end(), live));
}

void TweenRunner::EndWalk() {
  // A kill made from a callback inside Step lowers walking_ from 2 to 1 and returns here, leaving
  // the cleanup to Step.
  if (--walking_ > 0) return;
  std::erase_if(active_, [](const std::shared_ptr<Tweener>& t) {
    if (t->nested) return true;  // its sequence steps it now
    if (t->IsActive()) return false;
    t->Release();
    return true;
  });
  active_.insert(active_.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
  added_.clear();
}

}  // namespace engine::tween

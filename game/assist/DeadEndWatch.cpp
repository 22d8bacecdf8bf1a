/*
 * Takes up each new board revision once the board is idle, asks the shared search about it and
 * polls for the answer over the following frames. Each revision leads to at most one Show, which
 * raises the flag and the toast together.
 */
#include "game/assist/DeadEndWatch.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "game/assist/BoardSearch.h"
#include "game/water/GameControl.h"
#include "game/water/PourRules.h"
#include "packages/common/model/AppFace.h"

#include <utility>

namespace Water {
namespace {

// Unscaled, so a changed time scale does not stretch or shorten the wait.
double Now() { return engine::App::Current().GetTime().UnscaledTime(); }

}  // namespace

void DeadEndWatch::Awake() { SetWantsUpdate(true); }

void DeadEndWatch::Update() {
  const GameControl* board = GetNode().GetComponent<GameControl>();
  if (!board || !board->PD_IsIdle()) return;
  if (!started_ || board->Revision() != revision_) {
    revision_ = board->Revision();
    checked_ = board->BoardUnits();
    active_ = false;
    const bool first = !std::exchange(started_, true);
    const bool open = !checked_.empty() && !PourRules::IsWon(checked_);
    if (open) BoardSearch::Instance().Ask(checked_);
    checking_ = open && !first;
    if (!checking_) return;
    stuck_ = !PourRules::HasPour(checked_);
    askedAt_ = Now();
  }
  if (!checking_) return;
  if (const SolverWorker::Answer* answer = BoardSearch::Instance().Find(checked_)) {
    checking_ = false;
    // No legal pour is proof enough, so a stuck board gets its notice even when the search gave
    // up.
    if (stuck_ || answer->solution.outcome == Solution::Outcome::Unsolvable) {
      Show(answer->withExtraBottle && answer->withExtraBottle->outcome == Solution::Outcome::Solved);
    }
  } else if (stuck_ && Now() - askedAt_ >= kStuckWait) {
    // Ends the check, so a later answer cannot change the toast: asked at 10.0 s, a stuck board
    // gets the plain notice from 10.5 s.
    checking_ = false;
    Show(false);
  }
}

void DeadEndWatch::Show(bool suggestBottle) {
  active_ = true;
  suggestBottle_ = suggestBottle;
  Announce();
}

void DeadEndWatch::Announce() const { Common::AppFace::Instance().Notice(suggestBottle_ ? kDeadBottleKey : kDeadKey); }

}  // namespace Water

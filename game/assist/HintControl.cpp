/*
 * Request sets a flag and turns updates on; Update then asks the shared search, polls for its
 * answer and either shows the first pour or hands over to a notice. While a hint shows, Update
 * also ages it and moves the arrow. The board is looked up on this component's own node.
 */
#include "game/assist/HintControl.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "game/assist/BoardSearch.h"
#include "game/assist/DeadEndWatch.h"
#include "game/assist/HintArrow.h"
#include "game/water/BottleItem.h"
#include "game/water/GameControl.h"
#include "game/water/PourRules.h"
#include "packages/common/model/AppFace.h"

#include <algorithm>

namespace Water {

// Defined here, where HintArrow is a complete type, because the unique_ptr member must be able to
// delete it.
HintControl::HintControl() = default;
HintControl::~HintControl() = default;

void HintControl::Awake() { arrow_ = std::make_unique<HintArrow>(GetNode()); }

void HintControl::Request() {
  pending_ = true;
  SetWantsUpdate(true);
}

void HintControl::Update() {
  const GameControl* board = GetNode().GetComponent<GameControl>();
  if (!board) return;
  if (shown_) {
    shownFor_ += engine::App::Current().GetTime().DeltaTime();
    const auto& bottles = board->bottleItems;
    const bool poured = std::any_of(bottles.begin(), bottles.end(), [](const BottleItem* b) { return b->IsOut(); });
    // Any change in the units ends the hint before its stored indices are used on the changed
    // board.
    if (poured || shownFor_ >= kShowSeconds || board->BoardUnits() != shownOn_) {
      Hide();
    } else {
      arrow_->Update(*bottles[static_cast<std::size_t>(shown_->from)], *bottles[static_cast<std::size_t>(shown_->to)], bottles,
                     shownFor_);
    }
  }
  if (pending_ && board->PD_IsIdle()) {
    const std::vector<std::vector<int>> units = board->BoardUnits();
    BoardSearch& search = BoardSearch::Instance();
    // Repeated on each idle frame while pending: Ask ignores a board already in search or
    // answered, and a board that changed meanwhile is asked about anew.
    search.Ask(units);
    if (const SolverWorker::Answer* answer = search.Find(units)) {
      // Any outcome ends the request, including a search that gave up.
      pending_ = false;
      switch (answer->solution.outcome) {
        case Solution::Outcome::Solved:
          // A solution without pours means the board is already won, so nothing is shown.
          if (!answer->solution.pours.empty()) {
            shownOn_ = units;
            Show(answer->solution.pours.front());
          }
          break;
        case Solution::Outcome::Unsolvable:
          // The watch shows its notice on its own once it has the answer; one that has shown
          // it says so again.
          if (const DeadEndWatch* watch = GetNode().GetComponent<DeadEndWatch>(); watch && watch->Active()) watch->Announce();
          break;
        case Solution::Outcome::GaveUp:
          Common::AppFace::Instance().Notice(kNoHintKey);
          break;
      }
    }
  }
  // Request turns updates on again.
  if (!pending_ && !shown_) SetWantsUpdate(false);
}

void HintControl::Show(Pour pour) {
  const auto& bottles = GetNode().GetComponent<GameControl>()->bottleItems;
  shown_ = pour;
  shownFor_ = 0;
  arrow_->Show(*bottles[static_cast<std::size_t>(pour.from)], *bottles[static_cast<std::size_t>(pour.to)], bottles);
}

void HintControl::Hide() {
  shown_.reset();
  arrow_->Hide();
}

}  // namespace Water

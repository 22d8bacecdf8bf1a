#pragma once
// Tells the player when the board can no longer be won. Each time the board is still after a
// change it is checked: a board with no legal pour is stuck at once, any other is searched on
// the worker. The board a level starts with is only searched (the hint then finds it proven):
// the level list holds winnable levels. A board proven dead gets a toast in the player's language, which
// suggests the extra bottle when one more empty bottle would make it winnable, and stays flagged
// (the HUD pulses undo and restart) until the board changes. A board that can still be won, or
// one the search could not settle within its budget, shows nothing.
#include "engine/scene/Component.h"
#include "engine/scene/LatestInstance.h"

#include <cstdint>
#include <vector>

namespace Water {

class DeadEndWatch : public engine::Component, public engine::LatestInstance<DeadEndWatch> {
 public:
  static constexpr const char* kDeadKey = "DeadEnd_1";
  static constexpr const char* kDeadBottleKey = "DeadEnd_2";
  // A stuck board waits this long for the answer about the extra bottle before the toast shows.
  static constexpr double kStuckWait = 0.5;

  // The notice stands: the board as it is cannot be won.
  bool Active() const { return active_; }
  // One more empty bottle would make it winnable.
  bool SuggestsBottle() const { return active_ && suggestBottle_; }
  // Shows the toast again.
  void Announce() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(bool suggestBottle);

  std::vector<std::vector<int>> checked_;  // the board last taken up
  std::uint64_t revision_ = 0;             // its revision (GameControl::Revision)
  bool started_ = false;                   // the level's first board has been taken up
  bool checking_ = false;                  // its answer is awaited
  bool stuck_ = false;                     // it has no legal pour
  double askedAt_ = 0;
  bool active_ = false;
  bool suggestBottle_ = false;
};

}  // namespace Water

#pragma once
// The hint: the first pour of a shortest solution from the board as it stands, shown by a glowing
// source and an arrow to the target until the player pours, or for kShowSeconds. The HUD asks for
// it once the rewarded ad is granted; the search runs on the worker (often it has already, for the
// dead-end check), and the hint shows on the first frame its answer is there and the board is
// still. On a mystery level the search knows the hidden units, but the hint names only bottles.
#include "engine/scene/Component.h"
#include "engine/scene/LatestInstance.h"
#include "game/solver/Solver.h"

#include <memory>
#include <optional>
#include <vector>

namespace Water {

class HintArrow;

class HintControl : public engine::Component, public engine::LatestInstance<HintControl> {
 public:
  static constexpr float kShowSeconds = 5;
  // The toast when the search gave up on the board.
  static constexpr const char* kNoHintKey = "Hint_2";

  HintControl();
  ~HintControl() override;

  // Shows a hint as soon as one is known for the board.
  void Request();
  // A hint is asked for and not yet shown.
  bool Pending() const { return pending_; }
  // The pour the hint shows now.
  std::optional<Pour> Shown() const { return shown_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(Pour pour);
  void Hide();

  bool pending_ = false;
  std::optional<Pour> shown_;
  std::vector<std::vector<int>> shownOn_;  // the board the hint was shown on
  float shownFor_ = 0;
  std::unique_ptr<HintArrow> arrow_;
};

}  // namespace Water

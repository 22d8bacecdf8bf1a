#pragma once
// What the board tells the HUD laid over it. The HUD's view implements it; the game's set-up
// says where the board finds it (GameControl::SetHud).
namespace Water {

class BoardHud {
 public:
  virtual ~BoardHud() = default;
  // Shows the HUD over a new board.
  virtual void ShowOverBoard() = 0;
  // The undo button again, after a pour starts or ends.
  virtual void RefreshWithdrawCount() = 0;
  // A bottle has newly finished.
  virtual void AddStep() = 0;
};

}  // namespace Water

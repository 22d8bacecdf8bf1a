#pragma once
// One undo snapshot: every bottle's unit list in board order, as the board stood before a pour.
#include "game/water/Level.h"

#include <vector>

namespace Water {

struct WithdrawData {
  std::vector<LevelBottle> bottles;
  explicit WithdrawData(std::vector<LevelBottle> bottles_) : bottles(std::move(bottles_)) {}
};

}  // namespace Water

#pragma once
// One puzzle level as the level file stores it: its label and its bottles in board order.
#include <vector>

namespace Water {

// A bottle's contents as a unit list, bottom unit first; also one bottle of an undo snapshot.
// On a mystery level its `hidden` bottom units start face down (the file may leave it out: none).
struct LevelBottle {
  std::vector<int> colorIndexs;
  int hidden = 0;
  bool operator==(const LevelBottle&) const = default;
};

struct Level {
  int lv = 0;  // the label stored in the file; only logged, never used for lookup
  std::vector<LevelBottle> bottles;
  bool operator==(const Level&) const = default;
};

}  // namespace Water

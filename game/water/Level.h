#pragma once
// One puzzle level as the level file stores it: its label and its bottles in board order.
#include <vector>

namespace Water {

// A bottle's contents as a unit list, bottom unit first; also one bottle of an undo snapshot.
struct LevelBottle {
  std::vector<int> colorIndexs;
  bool operator==(const LevelBottle&) const = default;
};

struct Level {
  int lv = 0;  // the label stored in the file; only logged, never used for lookup
  std::vector<LevelBottle> bottles;
  bool operator==(const Level&) const = default;
};

}  // namespace Water

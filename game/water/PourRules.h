#pragma once
// The pour and win rules over unit lists (colour indices, bottom unit first). The board's bottles
// and the level tool's solver both decide through these, so the game and the proofs agree. The
// count forms are inline because the solver calls them for every pour it tries.
#include <span>
#include <vector>

namespace Water {

class PourRules {
 public:
  static constexpr int kCapacity = 4;  // units a bottle holds
  static constexpr int kNoColor = -1;

  struct Band {
    int colorIndex;
    int count;
    bool operator==(const Band&) const = default;
  };

  // Runs of equal adjacent units, bottom first.
  static std::vector<Band> Bands(std::span<const int> units);
  static int TopColor(std::span<const int> units);  // kNoColor when empty
  static int TopCount(std::span<const int> units);  // 0 when empty

  // Whether the board lets the bottle be lifted as a pour's source: it has water and is not
  // complete (a finished bottle stays put).
  static bool CanPourFrom(std::span<const int> units);

  // Whether a bottle holding `unitCount` units (promised ones included) under a top of
  // `topColor` takes units of `colorIndex`: it has room, and it is empty, has no top colour yet,
  // or its top has that colour.
  static constexpr bool Accepts(int unitCount, int topColor, int colorIndex) {
    if (unitCount >= kCapacity) return false;
    return unitCount == 0 || topColor == kNoColor || topColor == colorIndex;
  }
  static bool Accepts(std::span<const int> target, int colorIndex);

  // Units a pour moves: the whole top band if it fits, else as many as the target has room for.
  static constexpr int PourCount(int sourceTopCount, int targetUnitCount) {
    const int room = kCapacity - targetUnitCount;
    return sourceTopCount < room ? sourceTopCount : (room > 0 ? room : 0);
  }
  // The same for two unit lists; 0 when the source cannot pour or the target refuses its colour.
  static int PourCount(std::span<const int> source, std::span<const int> target);
  // Moves those units from `source` onto `target`; returns how many moved.
  static int Pour(std::vector<int>& source, std::vector<int>& target);

  // Empty, or full of one colour.
  static bool IsComplete(std::span<const int> units);
  // Every bottle complete.
  static bool IsWon(std::span<const std::vector<int>> bottles);
  // Some bottle the board would lift can pour into another.
  static bool HasPour(std::span<const std::vector<int>> bottles);
};

}  // namespace Water

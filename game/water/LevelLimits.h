#pragma once
// What a level may hold so that the board can show it.
namespace Water {

struct LevelLimits {
  static constexpr int kColorTableSize = 12;  // entries in the board's colour table
  static constexpr int kMaxBottles = 14;      // the most bottles the board lays out (3 rows of 5)

  int colorCount = kColorTableSize;
  int maxBottles = kMaxBottles;
};

}  // namespace Water

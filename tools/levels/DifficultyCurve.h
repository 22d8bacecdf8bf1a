#pragma once
// The difficulty curve a level list is generated from and checked against: the list in bands of
// levels, each with its colour count range, its empty bottles and the range of its shortest
// solutions in proven pours, and a breather rule (every Nth level of a band, counted from its
// first, is a level of the band below). A band's levels climb through its ranges in order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace levels {

struct Range {
  int min = 0;
  int max = 0;
  bool Holds(int value) const { return value >= min && value <= max; }
  // The value a fraction `t` (0 to 1) of the way from min to max.
  double At(double t) const { return min + t * (max - min); }
  bool operator==(const Range&) const = default;
};

struct CurveBand {
  int first = 1;  // level numbers, from 1, both ends included
  int last = 1;
  Range colors;
  int emptyBottles = 2;
  Range pours;
  int breatherEvery = 0;  // 0: no breathers
};

// What the curve asks of one level.
struct LevelTarget {
  std::size_t band = 0;        // the band the level is in
  bool breather = false;
  std::size_t rangesBand = 0;  // the band whose ranges it follows: its own, or the one below
  int colors = 0;              // where the level's place puts it within those ranges
  int emptyBottles = 0;
  Range pours;
  int pourGoal = 0;
};

class DifficultyCurve {
 public:
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;
  static constexpr int kMaxLevels = 100'000;

  // False with a message (naming the band) when the text is not a curve or asks for what no
  // board can hold: more colours than the colour table, more bottles than the board, bands that
  // leave gaps, a breather with no band below.
  static bool Parse(std::string_view text, DifficultyCurve& curve, std::string& error);
  // The same for a file, which must be a regular file of at most kMaxFileBytes.
  static bool Read(const std::string& path, DifficultyCurve& curve, std::string& error);

  std::uint64_t Seed() const { return seed_; }
  const std::vector<CurveBand>& Bands() const { return bands_; }
  int LevelCount() const { return bands_.empty() ? 0 : bands_.back().last; }
  // "band 4 (levels 11-30)"
  std::string Name(std::size_t band) const;

  // `number` from 1 to LevelCount().
  std::size_t BandOf(int number) const;
  LevelTarget TargetOf(int number) const;

 private:
  std::uint64_t seed_ = 1;
  std::vector<CurveBand> bands_;
};

}  // namespace levels

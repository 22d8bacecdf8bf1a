#pragma once
// A bottle packed into 16 bits for the search: unit i (bottom first) in bits 4i..4i+3 as colour
// index + 1, 0 above the water. Facts about every code come from one table built on first use.
#include <cstdint>
#include <span>

namespace Water {

using BottleCode = std::uint16_t;

class BottleCodes {
 public:
  static constexpr int kMaxColors = 15;  // colour indices 0..14 fit a nibble beside "no unit"

  struct Facts {
    std::uint8_t size;        // units
    std::int8_t topColor;     // -1 when empty
    std::uint8_t topCount;    // units in the top band
    std::uint8_t bands;       // runs of one colour
    std::int8_t bottomColor;  // -1 when empty
    bool canPourFrom;         // the board lets it be a pour's source
  };

  // Units are colour indices below kMaxColors, at most four of them.
  static BottleCode Encode(std::span<const int> units);
  static const Facts& Of(BottleCode code) { return Table()[code]; }

  // `count` units of `color` put on top of a bottle holding `size` units.
  static BottleCode Add(BottleCode code, int size, int color, int count) {
    BottleCode run = static_cast<BottleCode>(RunOf(color, count) << (4 * size));
    return static_cast<BottleCode>(code | run);
  }
  // The bottle with its top `count` units taken off.
  static BottleCode Remove(BottleCode code, int size, int count) {
    return static_cast<BottleCode>(code & ((1u << (4 * (size - count))) - 1u));
  }

 private:
  static unsigned RunOf(int color, int count) {
    unsigned nibble = static_cast<unsigned>(color + 1);
    unsigned run = 0;
    for (int i = 0; i < count; ++i) run = (run << 4) | nibble;
    return run;
  }
  static const Facts* Table();
};

}  // namespace Water

/*
 * Packs unit lists into codes, and works out the facts of every 16-bit code by unpacking it and
 * asking PourRules, so the search follows the same rules.
 */
#include "game/solver/BottleCode.h"

#include "game/water/PourRules.h"

#include <cassert>
#include <memory>
#include <vector>

namespace Water {

BottleCode BottleCodes::Encode(std::span<const int> units) {
  assert(units.size() <= 4);
  unsigned code = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    assert(units[i] >= 0 && units[i] < kMaxColors);
    // Colour 0 is stored as 1 because a zero nibble means no unit: units {2, 0} give 3 | (1 << 4)
    // = 0x13.
    code |= static_cast<unsigned>(units[i] + 1) << (4 * i);
  }
  return static_cast<BottleCode>(code);
}

const BottleCodes::Facts* BottleCodes::Table() {
  static const std::unique_ptr<Facts[]> table = [] {
    auto facts = std::make_unique<Facts[]>(1u << 16);
    for (unsigned code = 0; code < (1u << 16); ++code) {
      std::vector<int> units;
      // Reading stops at the first zero nibble, so units above a gap are not counted: 0x0103 has
      // size 1.
      while (units.size() < 4 && ((code >> (4 * units.size())) & 0xF) != 0) {
        units.push_back(static_cast<int>((code >> (4 * units.size())) & 0xF) - 1);
      }
      Facts& f = facts[code];
      f.size = static_cast<std::uint8_t>(units.size());
      f.topColor = static_cast<std::int8_t>(PourRules::TopColor(units));
      f.topCount = static_cast<std::uint8_t>(PourRules::TopCount(units));
      f.bands = static_cast<std::uint8_t>(PourRules::Bands(units).size());
      f.bottomColor = static_cast<std::int8_t>(units.empty() ? PourRules::kNoColor : units.front());
      f.canPourFrom = PourRules::CanPourFrom(units);
    }
    return facts;
  }();
  return table.get();
}

}  // namespace Water

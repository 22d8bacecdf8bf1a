/*
 * Checks a level in two stages and gathers the faults as text. The first stage looks at each
 * bottle and at the colour totals; the second asks PourRules whether the opening board can be
 * played, and runs only if the first found nothing.
 */
#include "game/water/LevelCheck.h"

#include "game/water/PourRules.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace Water {
std::vector<std::string> LevelCheck::Faults(const Level& level, int number, const LevelLimits& limits) {
  std::vector<std::string> faults;
  auto fault = [&](const std::string& text) { faults.push_back(fmt::format("level {}: {}", number, text)); };

  const int bottles = static_cast<int>(level.bottles.size());
  if (bottles > limits.maxBottles) fault(fmt::format("{} bottles (at most {})", bottles, limits.maxBottles));

  std::map<int, int> unitsOfColor;
  std::size_t totalUnits = 0;
  for (int b = 0; b < bottles; ++b) {
    const auto& units = level.bottles[static_cast<std::size_t>(b)].colorIndexs;
    totalUnits += units.size();
    if (static_cast<int>(units.size()) > PourRules::kCapacity) {
      fault(fmt::format("bottle {} holds {} units (at most {})", b, units.size(), PourRules::kCapacity));
    }
    // Hidden units lie at the bottom; the top unit always shows, so the player can pour.
    if (const int hidden = level.bottles[static_cast<std::size_t>(b)].hidden; hidden < 0) {
      fault(fmt::format("bottle {} hides {} units (a count from 0)", b, hidden));
    } else if (hidden > 0 && hidden >= static_cast<int>(units.size())) {
      // With 3 units, hiding 2 passes and hiding 3 is a fault.
      fault(fmt::format("bottle {} hides {} of its {} units (its top unit must show)", b, hidden, units.size()));
    }
    std::set<int> outside;
    // Colours outside the table are left out of the totals, so they cause no second fault there.
    // The set reports each such colour once per bottle, however many units have it.
    for (int color : units) {
      if (color >= 0 && color < limits.colorCount) {
        ++unitsOfColor[color];
      } else if (outside.insert(color).second) {
        fault(fmt::format("bottle {} has colour {} outside the colour table (0 to {})", b, color, limits.colorCount - 1));
      }
    }
  }
  // The map holds only colours that occur, so a level may leave some of the table unused.
  for (const auto& [color, units] : unitsOfColor) {
    if (units != PourRules::kCapacity) {
      fault(fmt::format("colour {} has {} units (each colour needs exactly {})", color, units, PourRules::kCapacity));
    }
  }
  // The board looks for a win only after a pour, so a level must start unfinished and offer one.
  if (totalUnits == 0) {
    fault("holds no water, so it could never be won");
  } else if (faults.empty()) {
    std::vector<std::vector<int>> start;
    for (const LevelBottle& bottle : level.bottles) start.push_back(bottle.colorIndexs);
    // A won board is reported as such and never reaches the pour test, so a level gets at most one
    // of these two faults.
    if (PourRules::IsWon(start)) {
      fault("is already won at start (every bottle is empty or full of one colour)");
    } else if (!PourRules::HasPour(start)) {
      fault("has no legal first pour");
    }
  }
  return faults;
}

}  // namespace Water

/*
 * Decides which pours are legal and carries them out on plain lists of units whose last entry is
 * the top. A pour first checks that the source may be lifted and that the target takes its top
 * colour, then moves as much of the top band as there is room for. The win test and the search for
 * a remaining pour rest on the same checks.
 */
#include "game/water/PourRules.h"

#include <algorithm>

namespace Water {

std::vector<PourRules::Band> PourRules::Bands(std::span<const int> units) {
  std::vector<Band> bands;
  for (int unit : units) {
    if (!bands.empty() && bands.back().colorIndex == unit) {
      ++bands.back().count;
    } else {
      bands.push_back({unit, 1});
    }
  }
  return bands;
}

int PourRules::TopColor(std::span<const int> units) { return units.empty() ? kNoColor : units.back(); }

int PourRules::TopCount(std::span<const int> units) {
  if (units.empty()) return 0;
  // Walks down from the top to the first different colour: {2, 1, 1} gives 2. A bottle of one
  // colour runs to the end and gives its whole size.
  auto top = std::find_if(units.rbegin(), units.rend(), [&](int u) { return u != units.back(); });
  return static_cast<int>(top - units.rbegin());
}

bool PourRules::CanPourFrom(std::span<const int> units) { return !units.empty() && !IsComplete(units); }

bool PourRules::Accepts(std::span<const int> target, int colorIndex) {
  return Accepts(static_cast<int>(target.size()), TopColor(target), colorIndex);
}

int PourRules::PourCount(std::span<const int> source, std::span<const int> target) {
  if (!CanPourFrom(source) || !Accepts(target, TopColor(source))) return 0;
  return PourCount(TopCount(source), static_cast<int>(target.size()));
}

int PourRules::Pour(std::vector<int>& source, std::vector<int>& target) {
  const int count = PourCount(source, target);
  if (count == 0) return 0;
  // The colour is read before the source shrinks, since the pour may empty it. From {2, 1, 1} onto
  // {3, 1, 1} one unit fits, leaving {2, 1} and {3, 1, 1, 1}.
  const int color = TopColor(source);
  source.resize(source.size() - static_cast<std::size_t>(count));
  target.insert(target.end(), static_cast<std::size_t>(count), color);
  return count;
}

bool PourRules::IsComplete(std::span<const int> units) {
  if (units.empty()) return true;
  return static_cast<int>(units.size()) >= kCapacity &&
         std::all_of(units.begin(), units.end(), [&](int u) { return u == units.front(); });
}

bool PourRules::IsWon(std::span<const std::vector<int>> bottles) {
  return std::all_of(bottles.begin(), bottles.end(), [](const std::vector<int>& b) { return IsComplete(b); });
}

// Moving a whole band into an empty bottle counts too, so {1, 1} beside an empty bottle still has
// a pour.
bool PourRules::HasPour(std::span<const std::vector<int>> bottles) {
  for (std::size_t from = 0; from < bottles.size(); ++from) {
    for (std::size_t to = 0; to < bottles.size(); ++to) {
      if (from != to && PourCount(bottles[from], bottles[to]) > 0) return true;
    }
  }
  return false;
}

}  // namespace Water

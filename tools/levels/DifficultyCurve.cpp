/*
 * Turns the JSON text of a curve into checked bands and works out what a given level number should
 * look like. Parse reads the top object and then the bands in order through Members, filling a
 * local curve that replaces the caller's only once every check has passed; Read adds a size limit
 * and puts the path in the messages. The lookups rest on what Parse enforces: bands run from level
 * 1 without gaps, and the first has no breathers. TargetOf finds the band with BandOf, then places
 * the level within that band's ranges or those of the band below.
 */
#include "tools/levels/DifficultyCurve.h"

#include "engine/core/RegularFile.h"
#include "game/water/LevelLimits.h"
#include "game/water/PourRules.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace levels {
namespace {

using nlohmann::json;

constexpr int kMaxPours = 999;

// Reads members of one JSON object, refusing members it was not asked for; the first fault wins.
class Members {
 public:
  // The object and the error string are held by reference and must outlive the reader. Lookups
  // record their names in asked_, so NoOthers has to run after the last of them.
  Members(const json& object, std::string where, std::string& error)
      : object_(object), where_(std::move(where)), error_(error) {}

  bool Int(const char* name, int& value, int min, int max, bool required) {
    asked_.insert(name);
    const auto it = object_.find(name);
    // An absent optional member leaves `value` untouched, so the default is whatever the caller
    // had put there.
    if (it == object_.end()) return required ? Fail(fmt::format("has no \"{}\"", name)) : true;
    if (!it->is_number_integer() || *it < min || *it > max) {
      return Fail(fmt::format("\"{}\" wants a whole number from {} to {}", name, min, max));
    }
    value = it->get<int>();
    return true;
  }

  // A [min, max] pair of whole numbers from `least` to `most`.
  bool Pair(const char* name, Range& range, int least, int most) {
    asked_.insert(name);
    const auto it = object_.find(name);
    if (it == object_.end()) return Fail(fmt::format("has no \"{}\"", name));
    const auto whole = [&](const json& v) { return v.is_number_integer() && v >= least && v <= most; };
    // The shape is tested before the elements are indexed, and both are known to be whole numbers
    // before they are compared.
    if (!it->is_array() || it->size() != 2 || !whole((*it)[0]) || !whole((*it)[1]) || (*it)[0] > (*it)[1]) {
      return Fail(fmt::format("\"{}\" wants [min, max], whole numbers from {} to {} with min <= max", name, least, most));
    }
    range = {(*it)[0].get<int>(), (*it)[1].get<int>()};
    return true;
  }

  // A member read by the caller.
  const json* Find(const char* name) {
    asked_.insert(name);
    const auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
  }

  // Refuses members nobody asked for: a misspelt key would otherwise be dropped without a word.
  bool NoOthers() {
    for (const auto& [key, value] : object_.items()) {
      if (!asked_.contains(key)) return Fail(fmt::format("unknown key \"{}\"", key));
    }
    return true;
  }

  bool Fail(const std::string& message) {
    error_ = fmt::format("{}: {}", where_, message);
    return false;
  }
  void Where(std::string where) { where_ = std::move(where); }

 private:
  const json& object_;
  std::string where_;
  std::string& error_;
  std::set<std::string> asked_;
};

// The optional "mystery" object; each key in it is optional too.
bool ParseMystery(const json& item, MysteryRule& mystery, std::string& error) {
  if (!item.is_object()) {
    error = "mystery: not an object";
    return false;
  }
  Members m(item, "mystery", error);
  // The cap on "hidden" is one below a bottle's capacity, so even a full bottle keeps a unit in
  // view.
  return m.Int("from", mystery.from, 1, DifficultyCurve::kMaxLevels, false) &&
         m.Int("every", mystery.every, 0, DifficultyCurve::kMaxLevels, false) &&
         m.Int("hidden", mystery.hidden, 1, Water::PourRules::kCapacity - 1, false) && m.NoOthers();
}

bool ParseBand(const json& item, std::size_t index, int expectedFirst, CurveBand& band, std::string& error) {
  const std::string name = fmt::format("band {}", index + 1);
  if (!item.is_object()) {
    error = name + ": not an object";
    return false;
  }
  Members m(item, name, error);
  Range levels;
  if (!m.Pair("levels", levels, 1, DifficultyCurve::kMaxLevels)) return false;
  band.first = levels.min;
  band.last = levels.max;
  m.Where(fmt::format("{} (levels {}-{})", name, band.first, band.last));
  // The expected first level is 1 for the first band and otherwise one past the previous band's
  // last, so gaps and overlaps are both refused. BandOf depends on this.
  if (band.first != expectedFirst) {
    return m.Fail(fmt::format("starts at level {}; the band before it leaves off at level {}", band.first,
                              expectedFirst - 1));
  }
  constexpr int kTable = Water::LevelLimits::kColorTableSize;
  constexpr int kBoard = Water::LevelLimits::kMaxBottles;
  // "breatherEvery" starts at 2, so a written 0 is refused; a band without breathers leaves the
  // key out and keeps the default 0.
  if (!m.Pair("colors", band.colors, 2, kTable) || !m.Int("emptyBottles", band.emptyBottles, 1, kBoard, true) ||
      !m.Pair("pours", band.pours, 1, kMaxPours) ||
      !m.Int("breatherEvery", band.breatherEvery, 2, DifficultyCurve::kMaxLevels, false) || !m.NoOthers()) {
    return false;
  }
  // A generated board has one full bottle per colour, so the top of the colour range decides the
  // largest board: 12 colours with 2 empty bottles need 14.
  if (band.colors.max + band.emptyBottles > kBoard) {
    return m.Fail(fmt::format("asks for {} bottles ({} colours and {} empty), more than the board's {}",
                              band.colors.max + band.emptyBottles, band.colors.max, band.emptyBottles, kBoard));
  }
  // TargetOf takes a breather's ranges from band - 1, which would wrap around for band 0.
  if (band.breatherEvery && index == 0) return m.Fail("has breathers but no band below to take them from");
  return true;
}

}  // namespace

bool DifficultyCurve::Parse(std::string_view text, DifficultyCurve& curve, std::string& error) {
  // The final false turns exceptions off, so bad text comes back as a discarded value.
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    error = "not valid JSON";
    return false;
  }
  if (!doc.is_object()) {
    error = "not a difficulty curve (an object with \"bands\")";
    return false;
  }
  DifficultyCurve result;
  Members top(doc, "curve", error);
  int seed = 1;
  if (!top.Int("seed", seed, 0, INT32_MAX, false)) return false;
  result.seed_ = static_cast<std::uint64_t>(seed);
  const json* bands = top.Find("bands");
  if (!bands || !bands->is_array() || bands->empty()) return top.Fail("wants a non-empty \"bands\" array");
  if (const json* mystery = top.Find("mystery"); mystery && !ParseMystery(*mystery, result.mystery_, error)) return false;
  if (!top.NoOthers()) return false;
  for (std::size_t i = 0; i < bands->size(); ++i) {
    CurveBand band;
    // LevelCount() reads the last band pushed, so each band must be stored before the next is
    // parsed: after one ending at level 10, the next must start at 11.
    if (!ParseBand((*bands)[i], i, result.LevelCount() + 1, band, error)) return false;
    result.bands_.push_back(band);
  }
  curve = std::move(result);
  return true;
}

bool DifficultyCurve::Read(const std::string& path, DifficultyCurve& curve, std::string& error) {
  std::string reason;
  const std::optional<std::string> text = engine::RegularFile::Read(path, kMaxFileBytes, reason);
  if (!text) {
    error = fmt::format("{}: not a readable curve file of at most {} bytes: it {}", path, kMaxFileBytes, reason);
    return false;
  }
  if (!Parse(*text, curve, error)) {
    error = fmt::format("{}: {}", path, error);
    return false;
  }
  return true;
}

// At least one unit stays in view: with `hidden` at 2, a bottle of 4 units hides 2, one of 2 hides
// 1, and one of 1 or 0 hides none.
int MysteryRule::HiddenOf(int number, int units) const { return Holds(number) ? std::clamp(units - 1, 0, hidden) : 0; }

std::string DifficultyCurve::Name(std::size_t band) const {
  return fmt::format("band {} (levels {}-{})", band + 1, bands_[band].first, bands_[band].last);
}

// Because the bands are contiguous and ascending, the first whose last level is not below `number`
// is the right one. A number past the end gets the last band. The curve must have at least one
// band, or end() - 1 is invalid.
std::size_t DifficultyCurve::BandOf(int number) const {
  const auto it = std::find_if(bands_.begin(), bands_.end(), [&](const CurveBand& b) { return number <= b.last; });
  return static_cast<std::size_t>(std::min(it, bands_.end() - 1) - bands_.begin());
}

LevelTarget DifficultyCurve::TargetOf(int number) const {
  LevelTarget target;
  target.band = BandOf(number);
  const CurveBand& own = bands_[target.band];
  const int place = number - own.first;
  // Levels sit at the middles of equal steps through the band, so that every colour count of the
  // range gets its share and the shortest solution climbs within each.
  const double t = (place + 0.5) / (own.last - own.first + 1);
  // Counting is from the band's first level: in levels 11-30 with a breather every 5, they are 15,
  // 20, 25 and 30.
  target.breather = own.breatherEvery > 0 && (place + 1) % own.breatherEvery == 0;
  // A breather borrows the ranges of the band below but keeps `t` from its own band, so later
  // breathers still ask for more than earlier ones where those ranges allow.
  target.rangesBand = target.breather ? target.band - 1 : target.band;
  const CurveBand& ranges = bands_[target.rangesBand];
  const int span = ranges.colors.max - ranges.colors.min;
  // In levels 11-30 with 4 to 6 colours, level 17 has t = 0.325, and 0.325 * 3 truncates to 0,
  // giving 4 colours; level 18 has t = 0.375, giving 5. The min keeps rounding from going past the
  // range.
  target.colors = ranges.colors.min + std::min(static_cast<int>(t * (span + 1)), span);
  target.emptyBottles = ranges.emptyBottles;
  target.pours = ranges.pours;
  // With pours from 10 to 20, t = 0.375 gives 13.75, so the goal is 14.
  target.pourGoal = static_cast<int>(std::lround(ranges.pours.At(t)));
  return target;
}

}  // namespace levels

/*
 * Converts between level lists and JSON text. Read scans the text for faults, parses it, then
 * checks each level and bottle by hand so that a message can say where the problem lies. Write
 * produces the form that Read accepts.
 */
#include "game/water/LevelJson.h"

#include "engine/core/JsonScan.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace Water {
namespace {

using nlohmann::json;

// Unsigned values are tested first, because the library also counts them as integers and a huge
// one would wrap when read as int64. 3000000000 is refused as above 2147483647, and 2.0 is refused
// because it is stored as a float.
bool IsInt32(const json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (!value.is_number_integer()) return false;
  auto v = value.get<std::int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// Empty when the bottle reads; otherwise what is wrong with it.
std::string ReadBottle(const json& node, LevelBottle& bottle) {
  if (!node.is_object()) return "is not an object";
  auto units = node.find("colorIndexs");
  if (units == node.end() || !units->is_array()) return "has no \"colorIndexs\" array";
  for (const json& unit : *units) {
    if (!IsInt32(unit)) return fmt::format("has a colour index that is not an integer: {}", unit.dump());
    bottle.colorIndexs.push_back(unit.get<int>());
  }
  // A missing count keeps the default 0, while one of the wrong type is a fault. Its range is left
  // to LevelCheck.
  if (auto hidden = node.find("hidden"); hidden != node.end()) {
    if (!IsInt32(*hidden)) return fmt::format("has a \"hidden\" count that is not an integer: {}", hidden->dump());
    bottle.hidden = hidden->get<int>();
  }
  return {};
}

std::string ReadLevel(const json& node, Level& level) {
  if (!node.is_object()) return "is not an object";
  auto lv = node.find("lv");
  if (lv == node.end() || !IsInt32(*lv)) return "has no integer \"lv\"";
  level.lv = lv->get<int>();
  auto bottles = node.find("bottles");
  if (bottles == node.end() || !bottles->is_array()) return "has no \"bottles\" array";
  for (std::size_t b = 0; b < bottles->size(); ++b) {
    LevelBottle bottle;
    // Bottles are numbered from 0 in messages, while Read numbers levels from 1.
    if (auto fault = ReadBottle((*bottles)[b], bottle); !fault.empty()) return fmt::format("bottle {} {}", b, fault);
    level.bottles.push_back(std::move(bottle));
  }
  return {};
}

}  // namespace

std::string_view LevelJson::SkipByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

bool LevelJson::Read(std::string_view text, std::vector<Level>& levels, std::string& error) {
  levels.clear();
  text = SkipByteOrderMark(text);
  // A syntax error, a number too large for a double or nesting too deep to describe is one
  // fault naming the level it lies in.
  if (engine::JsonScan::Fault fault = engine::JsonScan::Scan(text); !fault.Ok()) {
    // Entry 0 means that the fault lies in no particular level, so the text stands alone.
    error = fault.entry > 0 ? fmt::format("level {}: {}", fault.entry, fault.text) : fault.text;
    return false;
  }
  // The scan read the same text, so it parses, and no value is too deep to describe.
  const json doc = json::parse(text);
  if (!doc.is_array()) {
    error = "not a level list (the top level is not an array)";
    return false;
  }
  // Levels collect in a local list and reach the caller only when all have been read. A fault in
  // the third level therefore leaves `levels` empty, not holding two.
  std::vector<Level> read;
  read.reserve(doc.size());
  for (std::size_t i = 0; i < doc.size(); ++i) {
    Level level;
    if (auto fault = ReadLevel(doc[i], level); !fault.empty()) {
      error = fmt::format("level {}: {}", i + 1, fault);
      return false;
    }
    read.push_back(std::move(level));
  }
  levels = std::move(read);
  return true;
}

// The outer array is written by hand to get one level per line, while each level is dumped
// compactly. The ordered JSON type keeps keys as inserted; the plain one would sort "bottles"
// before "lv". An empty list still gives a valid empty array.
std::string LevelJson::Write(const std::vector<Level>& levels) {
  std::string out = "[";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    nlohmann::ordered_json level;
    level["lv"] = levels[i].lv;
    level["bottles"] = nlohmann::ordered_json::array();
    for (const LevelBottle& bottle : levels[i].bottles) {
      nlohmann::ordered_json entry{{"colorIndexs", bottle.colorIndexs}};
      if (bottle.hidden != 0) entry["hidden"] = bottle.hidden;
      level["bottles"].push_back(std::move(entry));
    }
    out += i == 0 ? "\n" : ",\n";
    out += level.dump();
  }
  out += "\n]\n";
  return out;
}

}  // namespace Water

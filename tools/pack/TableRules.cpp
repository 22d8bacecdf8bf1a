/*
 * Tests parsed content tables against the rules the game relies on and gathers what breaks them as
 * faults. Check walks a fixed list of table names and check functions; for a source of that name
 * it makes a Report, and the check turns the JSON into typed records, then tests ranges, order and
 * references on those that came through. One Catalogue passes from check to check within a run, so
 * card pictures must be checked before the currencies that refer to them. A broken record is
 * reported and dropped, and the remaining ones are still checked.
 */
#include "tools/pack/TableRules.h"

#include "engine/crypto/Base64.h"
#include "engine/render/ImageCodec.h"
#include "game/tbl/TBL_RewardCard.h"
#include "game/tbl/TBL_RewardCash.h"
#include "game/tbl/TBL_RewardType.h"
#include "game/tbl/TBL_Server.h"
#include "packages/common/table/DataGameCfg.h"
#include "packages/common/audio/TBL_Audio.h"
#include "packages/common/language/TBL_Language.h"
#include "packages/exchange/TBL_CardRes.h"
#include "packages/exchange/TBL_ExchangeCard.h"
#include "packages/exchange/TBL_ExchangeCurrency.h"
#include "packages/exchange/TBL_ExchangeOrder.h"
#include "packages/exchange/TBL_Exchange_Language.h"
#include "packages/platform/AB_InterstitialData.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>

namespace pack {
namespace {

using Exchange::Table::TBL_CardResData;
using Exchange::Table::TBL_ExchangeCardData;
using Exchange::Table::TBL_ExchangeCurrencyData;
using Exchange::Table::TBL_ExchangeOrderData;

// What the checks of one table learn that another table's checks need.
struct Catalogue {
  // Filled by CardRes with pictures that decode and read by ExchangeCurrency; a card whose picture
  // is broken counts as having none.
  std::set<std::int32_t> cards;  // card numbers with a picture
};

template <typename R>
struct Parsed {
  std::string key;
  R record;
};

// Collects the faults of one source.
class Report {
 public:
  Report(const TableSource& source, Faults& faults) : source_(source), faults_(faults) {}
  void Add(const std::string& key, const std::string& field, const std::string& problem) {
    faults_.push_back({source_.file, key, field, problem});
  }
  const TableSource& Source() const { return source_; }

 private:
  // Both are held by reference, so the source and the fault list must outlive the report.
  const TableSource& source_;
  Faults& faults_;
};

// Reports the field faults of one record. `ok` is only ever lowered here, so the caller has to set
// it to true first.
template <typename R>
void CheckFields(const nlohmann::ordered_json& element, const std::string& key, Report& report, bool& ok) {
  for (const Common::RecordFault& fault : Common::CheckRecord<R>(nlohmann::json(element))) {
    report.Add(key, fault.field, fault.problem);
    ok = false;
  }
}

// The records of a list table that have no faults of their own; the faults of the others.
template <typename R>
std::vector<Parsed<R>> Records(Report& report) {
  std::vector<Parsed<R>> records;
  const auto& doc = report.Source().doc;
  if (!doc.is_array()) {
    report.Add("", "", std::string("is a JSON ") + doc.type_name() + ", not a list of records");
    return records;
  }
  // The first field that a record type lists serves as its key.
  const auto keyField = std::get<0>(R::Fields());
  std::set<std::string> keys;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const nlohmann::json element(doc[i]);
    R record;
    // A record is named by its key when that much can be read, else by its place in the list.
    std::string key = "#" + std::to_string(i + 1);
    // The key is read ahead of the other fields, so a record with a broken field can still be
    // named by it. If the third element has no readable key, its faults say `#3`.
    if (element.is_object()) {
      auto it = element.find(keyField.name);
      if (it != element.end() && Common::ReadValue(*it, record.*(keyField.member))) key = record.Only_Key();
    }
    bool ok = true;
    CheckFields<R>(doc[i], key, report, ok);
    // A faulty record leaves before its key is noted, so a later record with the same key is not
    // called a duplicate of it.
    if (!ok) continue;
    Common::ReadRecord(element, record);
    // The first holder of a key is kept; later ones are reported and dropped.
    if (!keys.insert(key).second) {
      report.Add(key, std::string(keyField.name), "the key is given to an earlier record too");
      continue;
    }
    records.push_back({key, std::move(record)});
  }
  return records;
}

// Thresholds that must start at `first` and rise (or fall) from record to record, so that the
// brackets they open cover the whole range without overlapping.
template <typename R, typename Value>
void CheckBrackets(Report& report, const std::vector<Parsed<R>>& records, const std::string& field, Value R::*member,
                   Value first, bool rising, const std::string& what) {
  if (records.empty()) {
    report.Add("", "", "has no records; the game needs at least one");
    return;
  }
  // Only rising thresholds have a fixed start; falling ones ignore `first`. With `first` at 1, a
  // table that starts at level 3 leaves levels 1 and 2 without a record.
  if (rising && records.front().record.*member != first)
    report.Add(records.front().key, field,
               fmt::format("the first record must start at {} {}, not {}: {}s below it have no record", what, first,
                           records.front().record.*member, what));
  for (std::size_t i = 1; i < records.size(); ++i) {
    const Value before = records[i - 1].record.*member, now = records[i].record.*member;
    // Equal neighbours are a fault in both directions. Rising levels 1, 5, 5 fail at the third
    // record, as 5 <= 5; falling stages 4, 2, 0 pass.
    if (rising ? now <= before : now >= before)
      report.Add(records[i].key, field,
                 fmt::format("{} {} overlaps the record before, which starts at {}; records go {} by {}", what, now,
                             before, rising ? "up" : "down", field));
  }
}

// The floor itself is refused, unlike in AtLeast: with a floor of 0, a value of 0 fails here and
// passes there.
void Above(Report& report, const std::string& key, const std::string& field, double value, double floor) {
  if (value <= floor) report.Add(key, field, fmt::format("must be above {}, not {}", floor, value));
}
void AtLeast(Report& report, const std::string& key, const std::string& field, double value, double floor) {
  if (value < floor) report.Add(key, field, fmt::format("must be at least {}, not {}", floor, value));
}
// `what` is the ceiling as the message words it, so a limit taken from another field can show that
// field's name with its value.
void NotAbove(Report& report, const std::string& key, const std::string& field, double value, double ceiling,
              const std::string& what) {
  if (value > ceiling) report.Add(key, field, fmt::format("must be at most {}, not {}", what, value));
}

// Tests one group of reward fields whose names share `prefix`. The base must be above 0, the
// random part at least 0 and below 1, and the plus range must satisfy 0 <= min <= max. The maximum
// has no test of its own: a negative one fails through the minimum, as with min 0 and max -1,
// where 0 > -1.
void CheckSpread(Report& report, const std::string& key, const std::string& prefix, double base, double random,
                 double plusMin, double plusMax) {
  Above(report, key, prefix + "cash_base", base, 0);
  AtLeast(report, key, prefix + "cash_random", random, 0);
  if (random >= 1) report.Add(key, prefix + "cash_random", fmt::format("must be below 1, not {}", random));
  AtLeast(report, key, prefix + "reward_plus_min", plusMin, 0);
  NotAbove(report, key, prefix + "reward_plus_min", plusMin, plusMax, "the maximum (" + fmt::format("{}", plusMax) + ")");
}

void RewardCash(Report& report, Catalogue&) {
  auto records = Records<Table::TBL_RewardCashData>(report);
  // The literal 1 must have the type of the `level` member, because CheckBrackets deduces Value
  // from both.
  CheckBrackets(report, records, "level", &Table::TBL_RewardCashData::level, 1, true, "level");
  for (const auto& [key, d] : records) {
    CheckSpread(report, key, "level_", d.level_cash_base, d.level_cash_random, d.level_reward_plus_min,
                d.level_reward_plus_max);
    CheckSpread(report, key, "process_", d.process_cash_base, d.process_cash_random, d.process_reward_plus_min,
                d.process_reward_plus_max);
  }
}

template <typename R>
void CheckStages(Report& report, const std::vector<Parsed<R>>& records) {
  // Together with the limit below, stages start at exactly 0, rise strictly and end at 1 or less:
  // 0, 0.4, 1 passes, while 0, 0.4, 1.2 is reported at its third record.
  CheckBrackets(report, records, "stage", &R::stage, 0.0, true, "stage");
  for (const auto& [key, d] : records) NotAbove(report, key, "stage", d.stage, 1, "1");
}

void RewardType(Report& report, Catalogue&) { CheckStages(report, Records<TBL_RewardTypeData>(report)); }

void RewardCard(Report& report, Catalogue&) {
  auto records = Records<TBL_RewardCardData>(report);
  CheckStages(report, records);
  for (const auto& [key, d] : records) {
    AtLeast(report, key, "process_reward_crad_min", d.process_reward_crad_min, 0);
    NotAbove(report, key, "process_reward_crad_min", d.process_reward_crad_min, d.process_reward_crad_max,
             "process_reward_crad_max (" + std::to_string(d.process_reward_crad_max) + ")");
  }
}

void ExchangeCard(Report& report, Catalogue&) {
  auto records = Records<TBL_ExchangeCardData>(report);
  // The largest need seen for each money type. A missing entry reads as 0, so a type without
  // prizes, or with none above 0, ends at 0.
  std::map<Exchange::Exchange_MoneyType, std::int32_t> largest;
  for (const auto& [key, d] : records) {
    // The enum may hold a number that none of its names has, so the range is tested on the plain
    // integer.
    const auto type = static_cast<std::int32_t>(d.moneyType);
    if (type < 1 || type > 3) report.Add(key, "moneyType", fmt::format("must be 1 (Goods), 2 (Cash) or 3 (Card), not {}", type));
    AtLeast(report, key, "price", d.price, 0);
    Above(report, key, "need", d.need, 0);
    AtLeast(report, key, "taskNeed", d.taskNeed, 0);
    Above(report, key, "taskTimeLimit", d.taskTimeLimit, 0);
    largest[d.moneyType] = std::max(largest[d.moneyType], d.need);
  }
  if (records.empty()) report.Add("", "", "has no prizes; the game needs at least one");
  for (auto [type, name] : {std::pair{Exchange::Exchange_MoneyType::Cash, "Cash"}, {Exchange::Exchange_MoneyType::Card, "Card"}}) {
    // In an empty table both types are reported besides the missing prizes, since each lookup adds
    // an entry of 0. Goods prizes are not required.
    if (largest[type] <= 0)
      report.Add("", "need", fmt::format("the largest need of the {} prizes is 0 (there is no {} prize); the reward "
                                         "stages divide by it",
                                         name, name));
  }
}

void ExchangeCurrency(Report& report, Catalogue& catalogue) {
  auto records = Records<TBL_ExchangeCurrencyData>(report);
  if (records.empty()) report.Add("", "", "has no rows; the first row is the fallback for every country");
  std::map<std::string, std::string> countries;
  for (const auto& [key, d] : records) {
    if (d.symbol.empty()) report.Add(key, "symbol", "is empty");
    Above(report, key, "ratio", d.ratio, 0);
    if (d.cards.empty()) report.Add(key, "cards", "lists no cards; the card selector needs at least one");
    for (std::int32_t card : d.cards) {
      // Relies on CardRes having run in the same Check call. Without a TBL_CardRes source the set
      // is empty and each listed card is reported.
      if (!catalogue.cards.contains(card)) report.Add(key, "cards", fmt::format("card {} has no picture in TBL_CardRes", card));
    }
    // emplace leaves an existing entry alone and returns it, so the message names the first record
    // that claimed the country.
    if (auto [it, fresh] = countries.emplace(d.country_code, key); !fresh)
      report.Add(key, "country_code", fmt::format("\"{}\" is served by record \"{}\" already", d.country_code, it->second));
  }
}

void ExchangeOrder(Report& report, Catalogue&) {
  auto records = Records<TBL_ExchangeOrderData>(report);
  // The highest stage comes first. As the order falls, the 0 sets no start and only has to have
  // the member's type.
  CheckBrackets(report, records, "stage", &TBL_ExchangeOrderData::stage, 0, false, "stage");
  for (const auto& [key, d] : records) {
    Above(report, key, "time", d.time, 0);
    AtLeast(report, key, "deliveryNumMin", d.deliveryNumMin, 0);
    NotAbove(report, key, "deliveryNumMin", d.deliveryNumMin, d.deliveryNumMax,
             "deliveryNumMax (" + std::to_string(d.deliveryNumMax) + ")");
  }
}

void CardRes(Report& report, Catalogue& catalogue) {
  for (const auto& [key, d] : Records<TBL_CardResData>(report)) {
    auto bytes = engine::crypto::Base64Decode(d.data);
    // A scratch target for the decoder, made anew for each record; only whether decoding succeeds
    // matters.
    auto texture = engine::render::Texture::Create(0, 0);
    std::string error;
    if (!bytes) {
      report.Add(key, "data", "is not Base64");
    } else if (!engine::render::DecodeImage(*bytes, *texture, error)) {
      report.Add(key, "data", "is not a picture the game can read: " + error);
    } else {
      // Only decoded pictures get here, so a currency that lists a card with a broken picture gets
      // a fault as well.
      catalogue.cards.insert(d.key);
    }
  }
  if (!catalogue.cards.contains(1)) report.Add("1", "key", "card 1 has no picture; prize rows show it until a card is chosen");
}

// Looks for each fixed key as decimal text, so 2 matches the record whose key is `2`. Records has
// already dropped faulty records, so a required row with a broken field is also reported as
// missing.
template <typename R>
void Require(Report& report, const std::vector<Parsed<R>>& records, std::initializer_list<int> keys, const std::string& field,
             const std::string& why) {
  for (int key : keys) {
    const bool found = std::any_of(records.begin(), records.end(), [&](const auto& p) { return p.key == std::to_string(key); });
    if (!found) report.Add(std::to_string(key), field, "is missing: " + why);
  }
}

void Server(Report& report, Catalogue&) {
  auto records = Records<TBL_ServerData>(report);
  Require(report, records, {1, 2, 3}, "Key", "the game reads the content base (1), the time service (2) and the link page (3)");
  for (const auto& [key, d] : records) {
    // An empty time service (2) is none: the clock is then the device's.
    if (d.Url.empty() && key != "2") report.Add(key, "Url", "is empty");
  }
}

void Audio(Report& report, Catalogue&) {
  auto records = Records<Common::Table::TBL_AudioData>(report);
  Require(report, records, {1, 2, 3}, "Key", "the game plays the pour (1), the bottle complete (2) and the music (3)");
  for (const auto& [key, d] : records) {
    if (d.name.empty()) report.Add(key, "name", "is empty");
    AtLeast(report, key, "volume", d.volume, 0);
    NotAbove(report, key, "volume", d.volume, 100, "100");
  }
}

// Shared by the two language tables, whose record types both have Key and English; only these two
// fields must hold text.
template <typename R>
void Language(Report& report, Catalogue&) {
  for (const auto& [key, d] : Records<R>(report)) {
    if (d.Key.empty()) report.Add(key, "Key", "is empty");
    if (d.English.empty()) report.Add(key, "English", "is empty; English is every text's fallback");
  }
}

// Only the field and key checks inside Records apply here, so its result is thrown away.
void Sample(Report& report, Catalogue&) { Records<Common::Table::DataGameType>(report); }

// The pacing record: an object whose member names are the request points' numbers.
void Pacing(Report& report, Catalogue&) {
  const auto& doc = report.Source().doc;
  if (!doc.is_object()) {
    report.Add("", "", std::string("is a JSON ") + doc.type_name() + ", not an object of records");
    return;
  }
  for (const auto& [key, element] : doc.items()) {
    bool ok = true;
    CheckFields<MarlPlatform::AB_InterstitialData>(element, key, report, ok);
    // An empty name needs its own test, since find_first_not_of finds nothing in it. `ok` is left
    // alone, so the record is still examined under its wrong name.
    if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos)
      report.Add(key, "", "the member name must be the request point's number");
    if (!ok) continue;
    MarlPlatform::AB_InterstitialData d;
    Common::ReadRecord(nlohmann::json(element), d);
    // Comparing as text also refuses leading zeros: the name `007` is all digits, yet a Key of 7
    // prints as `7`.
    if (std::to_string(d.Key) != key) report.Add(key, "Key", fmt::format("is {}, not the member name", d.Key));
    AtLeast(report, key, "level", d.level, 0);
    // The click count may go down to -1, while the other numbers stop at 0.
    AtLeast(report, key, "clickCount", d.clickCount, -1);
    AtLeast(report, key, "split", d.split, 0);
    AtLeast(report, key, "startSplit", d.startSplit, 0);
  }
}

using Check = std::function<void(Report&, Catalogue&)>;

// In the order they are checked: the card pictures before the currencies that name them.
const std::vector<std::pair<std::string, Check>>& Checks() {
  // Built once, on first use, and shared by Check and TableNames. A new table needs a row here, or
  // its source is reported as naming no table. A check that reads the catalogue has to come after
  // CardRes.
  static const std::vector<std::pair<std::string, Check>> checks = {
      {"TBL_CardRes", CardRes},
      {"TBL_ExchangeCurrency", ExchangeCurrency},
      {"TBL_ExchangeCard", ExchangeCard},
      {"TBL_ExchangeOrder", ExchangeOrder},
      {"TBL_RewardCash", RewardCash},
      {"TBL_RewardType", RewardType},
      {"TBL_RewardCard", RewardCard},
      {"TBL_Server", Server},
      {"TBL_Audio", Audio},
      {"TBL_Language", Language<Common::Table::TBL_LanguageData>},
      {"TBL_Exchange_Language", Language<Exchange::Table::TBL_Exchange_LanguageData>},
      {"DataGameCfg", Sample},
      {"AB_1", Pacing},
  };
  return checks;
}

}  // namespace

std::vector<std::string> TableRules::TableNames() {
  std::vector<std::string> names;
  for (const auto& [name, check] : Checks()) names.push_back(name);
  return names;
}

void TableRules::Check(const std::vector<TableSource>& sources, bool whole, Faults& faults) {
  Catalogue catalogue;
  for (const auto& [name, check] : Checks()) {
    // The table list drives the outer loop, so the order of `sources` does not matter: currencies
    // given before the pictures are still checked after them.
    for (const TableSource& source : sources) {
      if (source.name != name) continue;
      Report report(source, faults);
      check(report, catalogue);
    }
  }
  const auto& checks = Checks();
  // The loop above passes over names it does not know, so they are reported here.
  for (const TableSource& source : sources) {
    if (std::none_of(checks.begin(), checks.end(), [&](const auto& c) { return c.first == source.name; }))
      faults.push_back({source.file, "", "", "names no table the game reads"});
  }
  if (!whole) return;
  for (const auto& table : checks) {
    // Not the structured binding: clang 14 (the fuzz build) cannot capture one.
    const std::string& name = table.first;
    // With no source to name, the table's name takes the file's place. A source that failed to
    // load is not in `sources`, so its table is listed here too.
    if (std::none_of(sources.begin(), sources.end(), [&](const TableSource& s) { return s.name == name; }))
      faults.push_back({name, "", "", "has no source; the game reads this table"});
  }
}

}  // namespace pack

#include "packages/exchange/ExchangeScript.h"

#include "engine/core/LazyInstance.h"
#include "engine/script/ScriptRegistry.h"
#include "packages/exchange/ExchangeGamePrefs.h"
#include "packages/exchange/ExchangeStateType.h"
#include "packages/exchange/TBL_ExchangeCard.h"

namespace Exchange {
namespace {

using Json = nlohmann::ordered_json;

// A stored state by its name; a value that is no state as its number.
Json StateName(std::int32_t state) {
  if (state >= 0 && state <= static_cast<std::int32_t>(ExchangeStateType::Complete))
    return Name(static_cast<ExchangeStateType>(state));
  return state;
}

}  // namespace

void AddExchangeScript(engine::ScriptRegistry& registry) {
  // Each prize's saved progress, as stored (a dump repairs nothing), in table order; null until
  // the prize table has loaded.
  registry.AddDump("prizes", [] {
    const auto* table = engine::LazyInstance<Table::TBL_ExchangeCard>::Peek();
    if (!table) return Json();
    ExchangeGamePrefs& prefs = ExchangeGamePrefs::Instance();
    Json prizes = Json::array();
    for (const auto& [key, prize] : table->GetDic())
      prizes.push_back({{"id", prize.id},
                        {"state", StateName(prefs.ExchangeStateType(key))},
                        {"target", prefs.ExchangeTaskTarget(key)},
                        {"deadline", prefs.ExchangeTaskTime(key)},
                        {"queue", prefs.ExchangeStage(key)}});
    return prizes;
  });
}

}  // namespace Exchange

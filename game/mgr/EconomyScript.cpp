/*
 * Adds the balance and currency dump keys; their lambdas go to the singletons at each call, so no
 * value is cached here.
 */
#include "game/mgr/EconomyScript.h"

#include "engine/script/ScriptRegistry.h"
#include "game/core/GamePrefs.h"
#include "packages/exchange/TBL_ExchangeCurrency.h"

namespace Game {

void AddEconomyScript(engine::ScriptRegistry& registry) {
  using Json = nlohmann::ordered_json;
  registry.AddDump("cash", [] { return Json(GamePrefs::Instance().Cash()); });
  registry.AddDump("goods", [] { return Json(GamePrefs::Instance().Goods()); });
  registry.AddDump("card", [] { return Json(GamePrefs::Instance().Card()); });
  registry.AddDump("currency", [] {
    const auto& currency = Exchange::Table::TBL_ExchangeCurrency::Instance();
    // Both inner lists start with a string, so nlohmann::json builds an object and not an array of
    // arrays; ordered_json keeps symbol ahead of ratio.
    return Json{{"symbol", currency.GetSymbol()}, {"ratio", currency.CurData().ratio}};
  });
}

}  // namespace Game

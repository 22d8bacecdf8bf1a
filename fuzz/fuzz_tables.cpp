// The table readers on arbitrary bytes, each way a table reaches them: the game's (the text of a
// packaged table, plain and as scrambled with the table key, read as the records of every table)
// and decant-pack's (the text as the source of every table, then every rule of that table). Each
// must answer records, a logged failure or faults naming what is wrong, and never crash.
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "game/tbl/TBL_RewardCard.h"
#include "game/tbl/TBL_RewardCash.h"
#include "game/tbl/TBL_RewardType.h"
#include "game/tbl/TBL_Server.h"
#include "packages/common/audio/TBL_Audio.h"
#include "packages/common/language/TBL_Language.h"
#include "packages/common/table/DataGameCfg.h"
#include "packages/common/table/TBL_CfgMgr.h"
#include "packages/common/util/CommonSettings.h"
#include "packages/common/util/TextScrambler.h"
#include "packages/common/util/Utils.h"
#include "packages/exchange/TBL_CardRes.h"
#include "packages/exchange/TBL_ExchangeCard.h"
#include "packages/exchange/TBL_ExchangeCurrency.h"
#include "packages/exchange/TBL_ExchangeOrder.h"
#include "packages/exchange/TBL_Exchange_Language.h"
#include "packages/platform/AB_InterstitialData.h"
#include "tools/pack/TableRules.h"
#include "tools/pack/TableSource.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

namespace {

std::string tableKey;

// As the game's loader reads a table: every failure is an exception it catches and logs.
template <typename R>
void ReadAs(const std::string& text) {
  try {
    const nlohmann::json list = Common::ParseTableList(text);
    for (const nlohmann::json& element : list) {
      R record;
      Common::ReadRecord(element, record);
      Common::CheckRecord<R>(element);
    }
  } catch (const std::exception&) {
  }
}

void ReadAsEveryTable(const std::string& text) {
  ReadAs<Common::Table::DataGameType>(text);
  ReadAs<Common::Table::TBL_AudioData>(text);
  ReadAs<Common::Table::TBL_LanguageData>(text);
  ReadAs<Exchange::Table::TBL_Exchange_LanguageData>(text);
  ReadAs<Table::TBL_RewardCashData>(text);
  ReadAs<TBL_RewardTypeData>(text);
  ReadAs<TBL_RewardCardData>(text);
  ReadAs<Exchange::Table::TBL_ExchangeCardData>(text);
  ReadAs<Exchange::Table::TBL_ExchangeCurrencyData>(text);
  ReadAs<Exchange::Table::TBL_ExchangeOrderData>(text);
  ReadAs<Exchange::Table::TBL_CardResData>(text);
  ReadAs<TBL_ServerData>(text);
  ReadAs<MarlPlatform::AB_InterstitialData>(text);
}

// As decant-pack checks a source: a refusal always comes with a fault.
void CheckAsEverySource(std::string_view text) {
  for (const std::string& name : pack::TableRules::TableNames()) {
    pack::Faults faults;
    const auto source = pack::TableSources::Parse(name, name + ".json", text, faults);
    if (!source) {
      if (faults.empty()) std::abort();
      continue;
    }
    pack::TableRules::Check({*source}, false, faults);
    for (const pack::Fault& fault : faults)
      if (fault.Message().empty()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  engine::App app;
  Common::RegisterCommonSettings(app.GetSettings());
  tableKey = Common::Utils::TableKey();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ReadAsEveryTable(text);
  ReadAsEveryTable(Common::TextScrambler::ScrambleUtf8(text, tableKey));
  CheckAsEverySource(text);
  return 0;
}

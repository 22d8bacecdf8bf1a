#include "packages/exchange/TBL_ExchangeCurrency.h"

#include "packages/exchange/AppFace.h"

#include <cmath>
#include <limits>

namespace Exchange::Table {
namespace {

// What an empty or unreadable table shows: base units are US cents.
const TBL_ExchangeCurrencyData& BuiltInRow() {
  static const TBL_ExchangeCurrencyData row = [] {
    TBL_ExchangeCurrencyData d;
    d.id = 1;
    d.symbol = "$";
    // 250 base units become 2.5 dollars.
    d.ratio = 0.01;
    d.cards = {1};
    return d;
  }();
  return row;
}

}  // namespace

void TBL_ExchangeCurrency::Init() {
  TBL_CfgMgr::Init();
  countryCode = AppFace::Instance().GetCountryCode();
  for (const auto& [key, row] : dDataObj) {
    if (row.country_code == countryCode) {
      curData = &row;
      break;
    }
  }
  if (!curData && !dDataObj.Empty()) curData = &dDataObj.begin()->second;
  if (!curData) {
    engine::Log::Error("table {0} has no rows; amounts are shown in US dollars", TableName());
    curData = &BuiltInRow();
  } else if (!IsSane(*curData)) {
    const TBL_ExchangeCurrencyData& first = dDataObj.begin()->second;
    const bool firstServes = &first != curData && IsSane(first);
    engine::Log::Error("table {0}: row {1} ({2}) has the ratio {3}, not a finite number above 0; amounts are shown {4}",
                       TableName(), curData->id, curData->country_code, curData->ratio,
                       firstServes ? "in the first row's currency" : "in US dollars");
    curData = firstServes ? &first : &BuiltInRow();
  }
}

bool TBL_ExchangeCurrency::IsSane(const TBL_ExchangeCurrencyData& row) {
  // Compared in double first: a double beyond the float range has no float value.
  return std::isfinite(row.ratio) && row.ratio > 0 && row.ratio <= std::numeric_limits<float>::max() &&
         static_cast<float>(row.ratio) > 0;
}

const TBL_ExchangeCurrencyData& TBL_ExchangeCurrency::CurData() const {
  if (curData) return *curData;
  // Reached while no row is chosen, so callers get a valid reference even then.
  return dDataObj.Empty() ? BuiltInRow() : dDataObj.begin()->second;
}

}  // namespace Exchange::Table

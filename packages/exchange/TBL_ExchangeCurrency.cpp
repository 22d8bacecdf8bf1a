/*
 * Picks one currency row while loading and serves later reads of symbol, ratio and cards from it.
 * The choice is a pointer into dDataObj, so it is made only after the base load.
 */
#include "packages/exchange/TBL_ExchangeCurrency.h"

#include "packages/exchange/AppFace.h"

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
  if (!curData) engine::Log::Error("table {0} has no rows; amounts are shown in US dollars", TableName());
}

const TBL_ExchangeCurrencyData& TBL_ExchangeCurrency::CurData() const {
  if (curData) return *curData;
  // Reached while no row is chosen, so callers get a valid reference even then.
  return dDataObj.Empty() ? BuiltInRow() : dDataObj.begin()->second;
}

}  // namespace Exchange::Table

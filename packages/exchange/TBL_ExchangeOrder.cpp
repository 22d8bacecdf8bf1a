/*
 * Finds pacing rows by walking a table sorted by falling stage, which makes the first match the
 * closest one.
 */
#include "packages/exchange/TBL_ExchangeOrder.h"

namespace Exchange::Table {

const TBL_ExchangeOrderData* TBL_ExchangeOrder::GetMax() const {
  return dDataObj.Empty() ? nullptr : &dDataObj.begin()->second;
}

const TBL_ExchangeOrderData* TBL_ExchangeOrder::GetOrderData(std::int32_t stage) const {
  const TBL_ExchangeOrderData* last = nullptr;
  for (const auto& [key, row] : dDataObj) {
    // With stages 100, 50 and 0, position 70 gets the 50 row.
    if (row.stage <= stage) return &row;
    last = &row;
  }
  return last;
}

}  // namespace Exchange::Table

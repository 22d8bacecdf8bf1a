#include "packages/exchange/Utils_Exchange.h"

#include "packages/common/util/DecimalText.h"
#include "packages/exchange/TBL_ExchangeCurrency.h"

namespace Exchange {

std::string Utils_Exchange::ToCurrencyValue(float value) {
  return Table::TBL_ExchangeCurrency::Instance().GetSymbol() + Common::DecimalText::Format(GetCurrencyValue(value));
}

// The cast selects the float overload; without it this would call itself forever. Values beyond
// 2^24 may be rounded.
std::string Utils_Exchange::ToCurrencyValue(std::int32_t value) { return ToCurrencyValue(static_cast<float>(value)); }

float Utils_Exchange::GetCurrencyValue(float value) { return Table::TBL_ExchangeCurrency::Instance().GetRatio() * value; }

}  // namespace Exchange

#pragma once
// The currency of each country ("TBL_ExchangeCurrency"). At load the row of the host's country
// code is chosen (exact match), else the first row; amounts in base units are shown in it. A row
// whose ratio is not a finite number above 0 (a damaged table) is never chosen: the first row
// stands in, or the built-in US dollar row when the first is damaged too, with one error line.
#include "packages/common/table/TBL_CfgMgr.h"
#include "packages/common/table/TBL_DataKey.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Exchange::Table {

struct TBL_ExchangeCurrencyData : Common::TBL_DataKey {
  std::int32_t id = 0;
  std::string country_code;        // compared exactly with the host's code
  std::string symbol;              // put before amounts
  double ratio = 0;                // local currency per base unit (used in single precision)
  std::vector<std::int32_t> cards; // card numbers the card selector offers, in order
  std::string r;                   // a note for designers

  std::string Only_Key() const override { return std::to_string(id); }
  static constexpr auto Fields() {
    using D = TBL_ExchangeCurrencyData;
    return std::tuple{Common::Field{"id", &D::id},         Common::Field{"country_code", &D::country_code},
                      Common::Field{"symbol", &D::symbol}, Common::Field{"ratio", &D::ratio},
                      Common::Field{"cards", &D::cards},   Common::Field{"r", &D::r}};
  }
};

class TBL_ExchangeCurrency : public Common::TBL_CfgMgr<TBL_ExchangeCurrency, TBL_ExchangeCurrencyData> {
 public:
  // The row in force; the first row while none is chosen, and a built-in US dollar row (logged)
  // when the table has no rows at all.
  const TBL_ExchangeCurrencyData& CurData() const;
  const std::string& GetSymbol() const { return CurData().symbol; }
  float GetRatio() const { return static_cast<float>(CurData().ratio); }
  const std::vector<std::int32_t>& GetCards() const { return CurData().cards; }

  std::string countryCode;

 protected:
  void Init() override;

 private:
  // The ratio as amounts use it, in single precision: finite and above 0.
  static bool IsSane(const TBL_ExchangeCurrencyData& row);

  const TBL_ExchangeCurrencyData* curData = nullptr;
};

}  // namespace Exchange::Table

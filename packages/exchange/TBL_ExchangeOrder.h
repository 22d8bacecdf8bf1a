#pragma once
// The pacing of the delivery queue ("TBL_ExchangeOrder"), rows in order of stage, largest first.
#include "packages/common/table/TBL_CfgMgr.h"
#include "packages/common/table/TBL_DataKey.h"

#include <cstdint>
#include <string>

namespace Exchange::Table {

struct TBL_ExchangeOrderData : Common::TBL_DataKey {
  std::int32_t id = 0;
  std::int32_t stage = 0;           // lowest queue position the row applies to
  std::int32_t time = 0;            // seconds between two advances
  std::int32_t deliveryNumMin = 0;  // places one advance moves, at least
  std::int32_t deliveryNumMax = 0;  // and at most (included)

  std::string Only_Key() const override { return std::to_string(id); }
  static constexpr auto Fields() {
    using D = TBL_ExchangeOrderData;
    return std::tuple{Common::Field{"id", &D::id}, Common::Field{"stage", &D::stage}, Common::Field{"time", &D::time},
                      Common::Field{"deliveryNumMin", &D::deliveryNumMin},
                      Common::Field{"deliveryNumMax", &D::deliveryNumMax}};
  }
};

class TBL_ExchangeOrder : public Common::TBL_CfgMgr<TBL_ExchangeOrder, TBL_ExchangeOrderData> {
 public:
  // The first row; null for an empty table.
  const TBL_ExchangeOrderData* GetMax() const;
  // The first row whose stage is at most `stage`, else the last row; null for an empty table.
  const TBL_ExchangeOrderData* GetOrderData(std::int32_t stage) const;
};

}  // namespace Exchange::Table

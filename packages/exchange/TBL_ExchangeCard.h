#pragma once
// The prizes of the exchange ("TBL_ExchangeCard"), each priced in one balance, and the lookups
// over them and their saved progress.
#include "engine/render/Sprite.h"
#include "packages/common/table/TBL_CfgMgr.h"
#include "packages/common/table/TBL_DataKey.h"
#include "packages/exchange/Exchange_MoneyType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Exchange::Table {

struct TBL_ExchangeCardData : Common::TBL_DataKey {
  std::int32_t id = 0;  // its decimal text is the prize row key
  Exchange_MoneyType moneyType = Exchange_MoneyType::Cash;
  std::int32_t price = 0;          // the prize's value in base units, shown in the local currency
  std::int32_t need = 0;           // the paying balance needed to claim; spent at the claim
  std::int32_t taskNeed = 0;       // levels to finish after claiming
  std::int32_t taskTimeLimit = 0;  // seconds allowed for them

  std::string Only_Key() const override { return std::to_string(id); }
  // The saved task target once claimed (the level to reach), otherwise taskNeed.
  std::int32_t TaskNeed() const;

  static constexpr auto Fields() {
    using D = TBL_ExchangeCardData;
    return std::tuple{Common::Field{"id", &D::id},
                      Common::Field{"moneyType", &D::moneyType},
                      Common::Field{"price", &D::price},
                      Common::Field{"need", &D::need},
                      Common::Field{"taskNeed", &D::taskNeed},
                      Common::Field{"taskTimeLimit", &D::taskTimeLimit}};
  }
};

class TBL_ExchangeCard : public Common::TBL_CfgMgr<TBL_ExchangeCard, TBL_ExchangeCardData> {
 public:
  // The largest need among Card prizes and among Cash prizes (0 when there is none).
  std::int32_t MaxCardNeed() const { return maxCardNeed; }
  std::int32_t MaxCashNeed() const { return maxCashNeed; }

  // The first prize, in table order, in state Task whose TaskNeed is above curValue; or null.
  const TBL_ExchangeCardData* GetMinTaskData(std::int32_t curValue) const;
  // The first prize of that balance not Complete whose TaskNeed is above curValue; or null.
  const TBL_ExchangeCardData* GetMinTaskData(std::int32_t curValue, Exchange_MoneyType exchange_MoneyType) const;
  // The prize with the highest price (the earlier on a tie; the first when no price is above 0);
  // null for an empty table.
  const TBL_ExchangeCardData* GetMaxData() const;
  // The card number saved for prize `cardKey`, or 1 when none is saved.
  std::int32_t GetCardNum(const std::string& cardKey) const;
  engine::render::SpritePtr GetCardSprite(const std::string& cardKey) const;
  // A prize drawn by weight n, n-1, ..., 1 in table order; null for an empty table.
  const TBL_ExchangeCardData* GetRandomData();

 protected:
  void Init() override;

 private:
  std::int32_t maxCardNeed = 0;
  std::int32_t maxCashNeed = 0;
  std::vector<std::int32_t> randomWeight;
};

}  // namespace Exchange::Table

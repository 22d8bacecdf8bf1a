#include "packages/exchange/TBL_ExchangeCard.h"

#include "packages/common/util/Utils.h"
#include "packages/exchange/ExchangeGamePrefs.h"
#include "packages/exchange/ExchangeStateType.h"
#include "packages/exchange/TBL_CardRes.h"

#include <algorithm>

namespace Exchange::Table {
namespace {

ExchangeStateType StateOf(const TBL_ExchangeCardData& prize) {
  return static_cast<ExchangeStateType>(ExchangeGamePrefs::Instance().ExchangeStateType(prize.Only_Key()));
}

}  // namespace

std::int32_t TBL_ExchangeCardData::TaskNeed() const {
  const std::int32_t target = ExchangeGamePrefs::Instance().ExchangeTaskTarget(Only_Key());
  // A saved target of 0 or less counts as none: with taskNeed 5, a saved 12 gives 12 and a saved 0
  // gives 5.
  return target > 0 ? target : taskNeed;
}

void TBL_ExchangeCard::Init() {
  // The base load has to come first, since the loop below reads dDataObj.
  TBL_CfgMgr::Init();
  for (const auto& [key, prize] : dDataObj) {
    if (prize.moneyType == Exchange_MoneyType::Card) maxCardNeed = std::max(maxCardNeed, prize.need);
    if (prize.moneyType == Exchange_MoneyType::Cash) maxCashNeed = std::max(maxCashNeed, prize.need);
  }
}

const TBL_ExchangeCardData* TBL_ExchangeCard::GetMinTaskData(std::int32_t curValue) const {
  for (const auto& [key, prize] : dDataObj) {
    // The first match ends the search, so it is the smallest target only if the rows are ordered
    // by it.
    if (StateOf(prize) == ExchangeStateType::Task && prize.TaskNeed() > curValue) return &prize;
  }
  return nullptr;
}

const TBL_ExchangeCardData* TBL_ExchangeCard::GetMinTaskData(std::int32_t curValue,
                                                             Exchange_MoneyType exchange_MoneyType) const {
  for (const auto& [key, prize] : dDataObj) {
    // Unlike the overload above, prizes in states other than Task also count, as long as they are
    // not Complete.
    if (prize.moneyType == exchange_MoneyType && StateOf(prize) != ExchangeStateType::Complete &&
        prize.TaskNeed() > curValue)
      return &prize;
  }
  return nullptr;
}

const TBL_ExchangeCardData* TBL_ExchangeCard::GetMaxData() const {
  const TBL_ExchangeCardData* best = nullptr;
  for (const auto& [key, prize] : dDataObj) {
    if (!best || prize.price > best->price) best = &prize;
  }
  return best;
}

std::int32_t TBL_ExchangeCard::GetCardNum(const std::string& cardKey) const {
  const std::int32_t saved = ExchangeGamePrefs::Instance().ExchangeCardKey(cardKey);
  return saved != 0 ? saved : 1;
}

engine::render::SpritePtr TBL_ExchangeCard::GetCardSprite(const std::string& cardKey) const {
  return TBL_CardRes::Instance().LoadCard(GetCardNum(cardKey));
}

const TBL_ExchangeCardData* TBL_ExchangeCard::GetRandomData() {
  if (dDataObj.Empty()) return nullptr;
  if (randomWeight.empty()) {
    // Built on the first draw and kept. Three rows get weights 3, 2, 1, so the first is drawn 3
    // times in 6; each weight's position is its row's position.
    for (std::size_t n = dDataObj.Count(); n > 0; --n) randomWeight.push_back(static_cast<std::int32_t>(n));
  }
  const int index = Common::Utils::RandomByWeight(randomWeight);
  return &std::next(dDataObj.begin(), index)->second;
}

}  // namespace Exchange::Table

#pragma once
// Base of the exchange's views: their keyed labels read the Exchange language table, through the
// package's facade, in the language pass of every opening and language change.
#include "packages/exchange/AppFace.h"

#include <string>

namespace Exchange {

template <typename Base>
class ExchangeView : public Base {
 protected:
  std::string KeyText(const std::string& key) const override { return AppFace::Instance().GetLanguage_Exchange(key); }
};

}  // namespace Exchange

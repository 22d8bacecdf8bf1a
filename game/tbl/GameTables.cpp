/*
 * Calls each table's Instance() once and drops the result, since the calls matter only for their
 * effect: by the time the function returns, every table named here has been asked for. A table
 * added to the game needs its own line below, or it waits for its first use during play.
 */
#include "game/tbl/GameTables.h"

#include "game/tbl/TBL_RewardCard.h"
#include "game/tbl/TBL_RewardCash.h"
#include "game/tbl/TBL_RewardType.h"
#include "game/tbl/TBL_Server.h"
#include "packages/common/audio/TBL_Audio.h"
#include "packages/common/language/TBL_Language.h"
#include "packages/exchange/TBL_CardRes.h"
#include "packages/exchange/TBL_ExchangeCard.h"
#include "packages/exchange/TBL_ExchangeCurrency.h"
#include "packages/exchange/TBL_ExchangeOrder.h"
#include "packages/exchange/TBL_Exchange_Language.h"

namespace Game {

void LoadAllTables() {
  TBL_Server::Instance();
  Common::Table::TBL_Language::Instance();
  Exchange::Table::TBL_Exchange_Language::Instance();
  Common::Table::TBL_Audio::Instance();
  Exchange::Table::TBL_ExchangeCurrency::Instance();
  Exchange::Table::TBL_ExchangeCard::Instance();
  Exchange::Table::TBL_ExchangeOrder::Instance();
  Exchange::Table::TBL_CardRes::Instance();
  Table::TBL_RewardCash::Instance();
  TBL_RewardType::Instance();
  TBL_RewardCard::Instance();
}

}  // namespace Game

/*
 * Passes the language table's face refresh on to the exchange package's AppFace.
 */
#include "packages/exchange/TBL_Exchange_Language.h"

#include "packages/exchange/AppFace.h"

namespace Exchange::Table {

void TBL_Exchange_Language::RefreshFace() { AppFace::Instance().RefreshLanguage(); }

}  // namespace Exchange::Table

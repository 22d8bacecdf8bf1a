/*
 * Passes the table's re-label step to the application facade in force.
 */
#include "packages/common/language/TBL_Language.h"

#include "packages/common/model/AppFace.h"

namespace Common::Table {

void TBL_Language::RefreshFace() { AppFace::Instance().RefreshLanguage(); }

}  // namespace Common::Table

/*
 * Passes the language table's face refresh on to the AppFace singleton.
 */
#include "packages/common/TBL_Language.h"

#include "packages/common/AppFace.h"

namespace Common::Table {

void TBL_Language::RefreshFace() { AppFace::Instance().RefreshLanguage(); }

}  // namespace Common::Table

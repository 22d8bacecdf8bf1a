#pragma once
// The prize exchange's texts in 14 languages, one record per key ("TBL_Exchange_Language").
#include "packages/common/language/LanguageColumns.h"
#include "packages/common/language/LanguageTable.h"
#include "packages/common/table/TBL_DataKey.h"
#include "packages/common/language/TBL_LangaugeType.h"

namespace Exchange::Table {

// The same languages, with the same values, as the game's language table.
using TBL_Exchange_LangaugeType = Common::Table::TBL_LangaugeType;

struct TBL_Exchange_LanguageData : Common::TBL_DataKey, Common::LanguageColumns {
  std::string Only_Key() const override { return Key; }
  static constexpr auto Fields() { return ColumnFields(); }
};

class TBL_Exchange_Language : public Common::LanguageTable<TBL_Exchange_Language, TBL_Exchange_LanguageData> {
 protected:
  void RefreshFace() override;
};

}  // namespace Exchange::Table

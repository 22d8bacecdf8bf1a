#pragma once
// The game's and the framework's texts in 14 languages, one record per key ("TBL_Language").
// `Module` names the group a text belongs to; the game never reads it.
#include "packages/common/language/LanguageColumns.h"
#include "packages/common/language/LanguageTable.h"
#include "packages/common/table/TBL_DataKey.h"

namespace Common::Table {

struct TBL_LanguageData : TBL_DataKey, LanguageColumns {
  std::string Module;

  std::string Only_Key() const override { return Key; }
  static constexpr auto Fields() {
    return std::tuple_cat(ColumnFields(), std::tuple{Field{"Module", &TBL_LanguageData::Module}});
  }
};

class TBL_Language : public LanguageTable<TBL_Language, TBL_LanguageData> {
 protected:
  void RefreshFace() override;
};

}  // namespace Common::Table

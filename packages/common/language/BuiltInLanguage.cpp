/*
 * Answers texts from a private copy of the language table. The first request reads the records,
 * settles the language and sets the interface's language; later ones only look up and, if asked,
 * fill in arguments.
 */
#include "packages/common/language/BuiltInLanguage.h"

#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "packages/common/language/LanguageChoice.h"
#include "packages/common/language/TBL_Language.h"
#include "packages/common/util/TextFormat.h"

namespace Common {
namespace {

struct BuiltInTexts {
  Table::TBL_Language::Dic records;
  std::int32_t language = 0;
};

const BuiltInTexts& Texts() {
  return engine::LazyInstance<BuiltInTexts>::Get([] {
    auto texts = new BuiltInTexts();
    texts->records = Table::TBL_Language::ReadData(
        [] { return ReadBuiltInTableText(Table::TBL_Language::TableName()); });
    // Settled once and kept with the records, so a choice stored later does not change these
    // texts.
    texts->language = LanguageChoice::Settle();
    engine::ui::Text::SetInterfaceLanguage(LanguageChoice::Tag(texts->language));
    return texts;
  });
}

}  // namespace

std::string BuiltInLanguage::Text(const std::string& key) {
  const BuiltInTexts& texts = Texts();
  if (const Table::TBL_LanguageData* record = texts.records.Find(key)) return record->GetLanguage(texts.language);
  engine::Log::Error("Null Language {0}", key);
  return "Null_" + key;
}

std::string BuiltInLanguage::Text(const std::string& key, const std::vector<std::string>& args) {
  // A missing key comes through here as "Null_" + key, with the arguments applied to that.
  return TextFormat::Format(Text(key), args);
}

}  // namespace Common

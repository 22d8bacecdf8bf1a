#pragma once
// What both language tables do alike: look a key's text up in the current language (or a given
// one), optionally with numbered arguments. A missing key is logged and shows as "Null_" + key.
// The current language is English until the table settles it (languageKey).
#include "engine/core/Log.h"
#include "packages/common/TBL_CfgMgr.h"
#include "packages/common/TextFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Common {

template <typename T, typename T1>
class LanguageTable : public TBL_CfgMgr<T, T1> {
 public:
  static constexpr std::int32_t kEnglish = 1;

  std::string GetLanguage(const std::string& id) const { return GetLanguage(id, languageKey); }
  std::string GetLanguage(const std::string& id, std::int32_t language) const {
    if (const T1* record = this->GetData(id)) return record->GetLanguage(language);
    engine::Log::Error("Null Language {0}", id);
    return "Null_" + id;
  }
  // The text as a pattern for `args`; for a missing key "Null" + first argument + "_" + key.
  std::string GetLanguage(const std::string& id, const std::vector<std::string>& args) const {
    std::string format = "Null{0}_" + id;
    if (const T1* record = this->GetData(id))
      format = record->GetLanguage(languageKey);
    else
      engine::Log::Error("Null Language {0}", id);
    return TextFormat::Format(format, args);
  }

  std::int32_t languageKey = kEnglish;
};

}  // namespace Common

/*
 * Picks a record's text by language number and returns a reference into the record, so the result
 * is valid only while that record lives.
 */
#include "packages/common/language/LanguageColumns.h"

namespace Common {

const std::string& LanguageColumns::GetLanguage(std::int32_t language) const {
  switch (language) {
    case 0: return Key;
    case 2: return ChineseSimplified;
    case 3: return Japanese;
    case 4: return German;
    case 5: return French;
    case 6: return Spanish;
    case 7: return Portuguese;
    case 8: return Italian;
    case 9: return Russian;
    case 10: return Hindi;
    case 11: return ChineseTraditional;
    case 12: return Arabic;
    case 13: return Iran;
    case 14: return Indonesian;
    // Takes 1, and also strays such as -1 or 15.
    default: return English;
  }
}

}  // namespace Common

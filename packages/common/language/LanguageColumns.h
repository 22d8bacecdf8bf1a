#pragma once
// The columns that both language tables' records share: the key and one text per language, named
// after the language enumerations' members (TBL_LangaugeType).
#include "packages/common/table/RecordFields.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Common {

struct LanguageColumns {
  std::string Key;
  std::string English;
  std::string ChineseSimplified;
  std::string Japanese;
  std::string German;
  std::string French;
  std::string Spanish;
  std::string Portuguese;
  std::string Italian;
  std::string Russian;
  std::string Hindi;
  std::string ChineseTraditional;
  std::string Arabic;
  std::string Iran;
  std::string Indonesian;

  // The column of a language value: 0 the key itself, 2 to 14 their languages, anything else
  // English.
  const std::string& GetLanguage(std::int32_t language) const;

  static constexpr auto ColumnFields() {
    using C = LanguageColumns;
    return std::tuple{Field{"Key", &C::Key},
                      Field{"English", &C::English},
                      Field{"ChineseSimplified", &C::ChineseSimplified},
                      Field{"Japanese", &C::Japanese},
                      Field{"German", &C::German},
                      Field{"French", &C::French},
                      Field{"Spanish", &C::Spanish},
                      Field{"Portuguese", &C::Portuguese},
                      Field{"Italian", &C::Italian},
                      Field{"Russian", &C::Russian},
                      Field{"Hindi", &C::Hindi},
                      Field{"ChineseTraditional", &C::ChineseTraditional},
                      Field{"Arabic", &C::Arabic},
                      Field{"Iran", &C::Iran},
                      Field{"Indonesian", &C::Indonesian}};
  }
};

}  // namespace Common

/*
 * Checks how a locale string becomes a language name, and which environment variable supplies that
 * string. The first test feeds locales in directly; the second sets variables and reads the name
 * back through the same mapping.
 */
#include "engine/core/SystemLanguage.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

using engine::SystemLanguage;
using testsupport::ScopedEnv;

namespace {

TEST(SystemLanguage, LocalesAreNamedAsAPhoneNamesItsLanguage) {
  // Chinese depends on region or script: CN and SG give Simplified, TW, HK and Hant Traditional,
  // and a bare zh neither. An unlisted language is Unknown, but an empty locale, C and POSIX count
  // as English.
  struct Case {
    const char* locale;
    const char* name;
  } cases[] = {
      {"fr_FR.UTF-8", "French"},        {"ar_EG.UTF-8", "Arabic"},        {"hi_IN.UTF-8", "Hindi"},
      {"ja_JP.UTF-8", "Japanese"},      {"ru_RU.KOI8-R", "Russian"},      {"de_DE@euro", "German"},
      {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"}, {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},  {"zh_Hant", "ChineseTraditional"}, {"zh", "Chinese"},
      {"pt_BR.UTF-8", "Portuguese"},    {"pt_PT", "Portuguese"},          {"id_ID.UTF-8", "Indonesian"},
      {"in_ID", "Indonesian"},          {"en_GB", "English"},             {"es_MX", "Spanish"},
      {"ko_KR.UTF-8", "Korean"},        {"sr_RS@latin", "SerboCroatian"}, {"fa_IR.UTF-8", "Unknown"},
      {"tlh", "Unknown"},               {"C", "English"},                 {"POSIX", "English"},
      {"C.UTF-8", "English"},           {"", "English"},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemLanguage::FromLocale(c.locale), c.name) << c.locale;
}

TEST(SystemLanguage, TheLocaleComesFromLcAllThenLcMessagesThenLang) {
  // Starting with none of them set keeps the machine's own locale out of the results.
  ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", nullptr);
  EXPECT_EQ(SystemLanguage::Locale(), "");
  EXPECT_EQ(SystemLanguage::Name(), "English") << "nothing set";
  {
    // The guards live until the block ends, so the settings pile up.
    ScopedEnv l("LANG", "ja_JP.UTF-8");
    EXPECT_EQ(SystemLanguage::Name(), "Japanese");
    ScopedEnv m("LC_MESSAGES", "de_DE.UTF-8");
    EXPECT_EQ(SystemLanguage::Name(), "German");
    ScopedEnv a("LC_ALL", "ar_EG.UTF-8");
    EXPECT_EQ(SystemLanguage::Name(), "Arabic");
    ScopedEnv empty("LC_ALL", "");
    EXPECT_EQ(SystemLanguage::Name(), "German") << "an empty variable is not set";
    // Unlike an empty value, C counts as set and hides the German below it.
    ScopedEnv c("LC_ALL", "C");
    EXPECT_EQ(SystemLanguage::Name(), "English");
  }
}

}  // namespace

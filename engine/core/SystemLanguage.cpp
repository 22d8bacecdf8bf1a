/*
 * Turns a locale string into a language name without keeping any state. Name passes the result of
 * Locale to FromLocale, which strips codeset and modifier, splits language from the rest and looks
 * the language up in a table. Chinese leaves that path early, because its name depends on the rest
 * of the locale.
 */
#include "engine/core/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// ISO 639 codes (with the older ones some systems still use) and the names phones give them;
// Chinese is told apart by its script below.
constexpr std::array<std::pair<std::string_view, std::string_view>, 47> kNames{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"bs", "SerboCroatian"}, {"ca", "Catalan"},  {"cs", "Czech"},      {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},
    {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "SerboCroatian"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"in", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},    {"iw", "Hebrew"},     {"ja", "Japanese"},   {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "SerboCroatian"}, {"sv", "Swedish"}, {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
}};

// Taking each character as unsigned char matters: std::tolower is undefined for the negative
// values a plain char may hold.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Chinese by the way it is written: the script when the locale names one, else the territory.
std::string Chinese(std::string_view rest) {
  // The script may stand anywhere in the rest and is tested first, so "zh-Hans-HK" is
  // ChineseSimplified in spite of its territory. A territory must be the whole rest: "zh_TW"
  // leaves "tw" and matches.
  const std::string lower = Lower(rest);
  if (lower.find("hant") != std::string::npos) return "ChineseTraditional";
  if (lower.find("hans") != std::string::npos) return "ChineseSimplified";
  for (std::string_view territory : {"tw", "hk", "mo"})
    if (lower == territory) return "ChineseTraditional";
  for (std::string_view territory : {"cn", "sg", "my"})
    if (lower == territory) return "ChineseSimplified";
  return "Chinese";
}

}  // namespace

std::string SystemLanguage::Locale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return value;
  return {};
}

std::string SystemLanguage::Name() { return FromLocale(Locale()); }

std::string SystemLanguage::FromLocale(std::string_view locale) {
  // Codeset and modifier say nothing of the language.
  locale = locale.substr(0, locale.find_first_of(".@"));
  // Tested after the cut, so "C.UTF-8" is English too. The comparison is case-sensitive.
  if (locale.empty() || locale == "C" || locale == "POSIX") return "English";
  // Both separators are accepted: "pt_BR" and "pt-BR" each give "pt" and "BR".
  const std::size_t cut = locale.find_first_of("_-");
  const std::string language = Lower(locale.substr(0, cut));
  // Without a separator cut is npos, and npos + 1 would wrap to 0 and make the whole locale the
  // rest; the test gives an empty rest instead.
  const std::string_view rest = cut == std::string_view::npos ? std::string_view{} : locale.substr(cut + 1);
  if (language == "zh") return Chinese(rest);
  for (const auto& [code, name] : kNames)
    if (code == language) return std::string(name);
  return "Unknown";
}

}  // namespace engine

#pragma once
// The device's language, named as phones name system languages: "English", "French",
// "ChineseSimplified", "ChineseTraditional", ... and "Unknown" for a language without a name of
// its own here. On the desktop it comes from the locale variables in the order glibc reads them
// for messages: LC_ALL, then LC_MESSAGES, then LANG (the first that is set and not empty).
#include <string>
#include <string_view>

namespace engine {

class SystemLanguage {
 public:
  static std::string Name();
  // The name of a POSIX locale, "language[_territory][.codeset][@modifier]" ("fr_FR.UTF-8");
  // "C", "POSIX" and an empty locale are English.
  static std::string FromLocale(std::string_view locale);
  // The locale the variables name, empty when none is set.
  static std::string Locale();
};

}  // namespace engine

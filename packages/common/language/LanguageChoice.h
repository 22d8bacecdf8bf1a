#pragma once
// The language the device keeps for both language tables: the value stored under "LanguageKey"
// (no prefix; 0 while none has been chosen), settled on the very first run from the device's
// language, English when the device's matches no column.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Common {

class LanguageChoice {
 public:
  static constexpr const char* kStoreKey = "LanguageKey";

  static std::int32_t Stored();
  static void Store(std::int32_t value);
  // The stored value, or on the first run the device's language (stored from then on); logged.
  static std::int32_t Settle();
  // The language after `value` in the order English to Indonesian and round again; a value
  // that is no language stays as it is.
  static std::int32_t Next(std::int32_t value);
  // The language's enumeration name ("French"); a value that is none is written as its number.
  static std::string Name(std::int32_t value);
  // The language of an enumeration name ("French", "Iran"), from English to Indonesian.
  static std::optional<std::int32_t> Named(std::string_view name);
  // The language whose column a value reads: itself, or English for a value that is no column.
  static std::int32_t Shown(std::int32_t value);
  // The language tag the text system takes for a value ("ja", "zh-Hant", "ar"): the faces and
  // the direction its texts are drawn with. The keys themselves are English.
  static std::string Tag(std::int32_t value);
};

}  // namespace Common

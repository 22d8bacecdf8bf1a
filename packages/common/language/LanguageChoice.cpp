/*
 * Keeps the player's language as a number in the save store and translates it to names and tags.
 * Settle reads the stored value and, when there is none, derives one from the device's language
 * and stores it, so later runs keep the same choice. The other methods work on plain values and
 * tolerate numbers outside the known range.
 */
#include "packages/common/language/LanguageChoice.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/SystemLanguage.h"
#include "engine/storage/SaveStore.h"
#include "packages/common/language/TBL_LangaugeType.h"

#include <array>
#include <string_view>

namespace Common {

namespace {

using Table::TBL_LangaugeType;

constexpr std::int32_t kFirst = static_cast<std::int32_t>(TBL_LangaugeType::English);
// Sizes both arrays below. A language added at the end must move this and gain an entry in each; a
// missing entry would compile as an empty string.
constexpr std::int32_t kLast = static_cast<std::int32_t>(TBL_LangaugeType::Indonesian);

// The enumeration's names, by value.
constexpr std::array<std::string_view, kLast + 1> kNames{
    "Key",     "English", "ChineseSimplified", "Japanese",           "German", "French", "Spanish", "Portuguese",
    "Italian", "Russian", "Hindi",             "ChineseTraditional", "Arabic", "Iran",   "Indonesian"};

// The languages' tags, by value (the Portuguese texts are Brazilian, the Iran column Persian).
constexpr std::array<std::string_view, kLast + 1> kTags{"en", "en", "zh-Hans", "ja", "de", "fr", "es", "pt-BR",
                                                        "it", "ru", "hi", "zh-Hant", "ar", "fa", "id"};

bool IsLanguage(std::int32_t value) { return value >= kFirst && value <= kLast; }

engine::SaveStore& Saves() { return engine::App::Current().Service<engine::SaveStore>(); }

}  // namespace

std::int32_t LanguageChoice::Stored() { return Saves().GetInt(kStoreKey, 0); }

void LanguageChoice::Store(std::int32_t value) { Saves().SetInt(kStoreKey, value); }

std::int32_t LanguageChoice::Settle() {
  std::int32_t value = Stored();
  const std::string device = engine::SystemLanguage::Name();
  if (value == 0) {
    // The device's name must match a listed name exactly; otherwise the choice is English.
    value = Named(device).value_or(kFirst);
    Store(value);
  }
  engine::Log::Debug("Language= System:{0}    Cur:{1}", device, Name(value));
  return value;
}

std::optional<std::int32_t> LanguageChoice::Named(std::string_view name) {
  // Starts after value 0, so the name "Key" is never taken for a language.
  for (std::int32_t v = kFirst; v <= kLast; ++v)
    if (kNames[static_cast<std::size_t>(v)] == name) return v;
  return std::nullopt;
}

std::int32_t LanguageChoice::Next(std::int32_t value) {
  // A value that is no language, 0 included, comes back unchanged; Indonesian wraps round to
  // English.
  if (!IsLanguage(value)) return value;
  return value == kLast ? kFirst : value + 1;
}

std::string LanguageChoice::Name(std::int32_t value) {
  // Value 0 gives "Key", and a value outside the names gives its digits, so Settle can log
  // whatever was stored.
  if (value < 0 || value > kLast) return std::to_string(value);
  return std::string(kNames[static_cast<std::size_t>(value)]);
}

// Lets 0 through and turns other unknown values into English, which keeps Tag's index inside
// kTags.
std::int32_t LanguageChoice::Shown(std::int32_t value) { return value == 0 || IsLanguage(value) ? value : kFirst; }

std::string LanguageChoice::Tag(std::int32_t value) { return std::string(kTags[static_cast<std::size_t>(Shown(value))]); }

}  // namespace Common

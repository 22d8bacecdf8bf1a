#pragma once
// What both language tables do alike: look a key's text up in the current language (or a given
// one), optionally with numbered arguments. A missing key is logged and shows as "Null_" + key.
// The current language (languageKey) is settled when the table loads: the one stored on the
// device, or on the first run the device's own (LanguageChoice). Each table keeps its own value;
// changing it stores it for both, and the other table reads it at its next start. Setting it sets
// the interface's language too (the faces and direction of every label that names none).
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "packages/common/language/LanguageChoice.h"
#include "packages/common/language/LanguageMgr.h"
#include "packages/common/table/TBL_CfgMgr.h"
#include "packages/common/util/TextFormat.h"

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

  // Sets and stores the language; nothing on screen changes.
  void SetLanguageKey(std::int32_t value) {
    Use(value);
    DB_LanguageKey(value);
  }
  // Sets and stores the language and re-labels every live text.
  void ChangeLanguage(std::int32_t value) {
    SetLanguageKey(value);
    LanguageMgr::Instance().RefreshLanguage();
    RefreshFace();
  }
  // Steps to the next language (after Indonesian comes English again) and re-labels.
  void ChangeLanguageTest() { ChangeLanguage(LanguageChoice::Next(languageKey)); }

  static std::int32_t DB_LanguageKey() { return LanguageChoice::Stored(); }
  static void DB_LanguageKey(std::int32_t value) { LanguageChoice::Store(value); }

  std::int32_t languageKey = kEnglish;

 protected:
  void Init() override {
    TBL_CfgMgr<T, T1>::Init();
    Use(LanguageChoice::Settle());
  }
  // The owning package's facade has its views re-read their keyed texts.
  virtual void RefreshFace() = 0;

 private:
  void Use(std::int32_t value) {
    languageKey = value;
    engine::ui::Text::SetInterfaceLanguage(LanguageChoice::Tag(value));
  }
};

}  // namespace Common

#pragma once
// Texts for labels outside the views: the Common facade's text of a key in the current language.
#include <string>

namespace Common {

class LanguageMgr {
 public:
  static LanguageMgr& Instance();

  std::string GetLanguage(const std::string& key) const;
};

}  // namespace Common

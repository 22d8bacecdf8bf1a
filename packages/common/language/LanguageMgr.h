#pragma once
// Texts for labels outside the views: the Common facade's text of a key in the current language,
// and the registry of the `LanguageItem`s that a language change re-labels. Items stay listed in
// the order they registered; one whose node has gone is skipped.
#include <memory>
#include <string>
#include <vector>

namespace Common {

class LanguageItem;

class LanguageMgr {
 public:
  static LanguageMgr& Instance();

  // Lists the item unless it is listed already; `item` expires with the item.
  void AddItem(const std::weak_ptr<LanguageItem>& item);
  std::string GetLanguage(const std::string& key) const;
  // Every listed item that is still there writes its key's text again, in list order.
  void RefreshLanguage();

  std::vector<std::weak_ptr<LanguageItem>> languageItems;
};

}  // namespace Common

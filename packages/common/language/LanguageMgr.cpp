#include "packages/common/language/LanguageMgr.h"

#include "engine/core/LazyInstance.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/language/LanguageItem.h"

#include <algorithm>

namespace Common {

LanguageMgr& LanguageMgr::Instance() {
  return engine::LazyInstance<LanguageMgr>::Get([] { return new LanguageMgr(); });
}

void LanguageMgr::AddItem(const std::weak_ptr<LanguageItem>& item) {
  const auto same = [&](const std::weak_ptr<LanguageItem>& listed) {
    return !listed.owner_before(item) && !item.owner_before(listed);
  };
  // Items of nodes that are gone go first: every board brings new ones.
  std::erase_if(languageItems, [](const std::weak_ptr<LanguageItem>& listed) { return listed.expired(); });
  if (std::none_of(languageItems.begin(), languageItems.end(), same)) languageItems.push_back(item);
}

std::string LanguageMgr::GetLanguage(const std::string& key) const { return AppFace::Instance().GetLanguage(key); }

void LanguageMgr::RefreshLanguage() {
  // A copy: a refresh may bring new items (a label that opens a view, say).
  for (const std::weak_ptr<LanguageItem>& listed : std::vector(languageItems))
    if (const std::shared_ptr<LanguageItem> item = listed.lock()) item->RefreshLanguage();
}

}  // namespace Common

/*
 * Start chooses one label and leaves the other pointers null; RefreshLanguage, called by Start and
 * again by LanguageMgr, writes to whichever is set.
 */
#include "packages/common/language/LanguageItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "packages/common/language/LanguageMgr.h"

namespace Common {

void LanguageItem::Start() {
  const engine::Node& node = GetNode();
  if (!(richLabel = node.GetComponent<engine::ui::RichText>()))
    if (!(text = node.GetComponent<engine::ui::Text>())) richWorldLabel = node.GetComponent<engine::ui::WorldText>();
  // Leaving here keeps nodes without a label out of the registry.
  if (!richLabel && !text && !richWorldLabel) return;
  LanguageMgr::Instance().AddItem(self_);
  RefreshLanguage();
}

void LanguageItem::RefreshLanguage() {
  // Looked up on each call, so a changed key shows at the next refresh.
  const std::string shown = LanguageMgr::Instance().GetLanguage(key);
  if (richLabel)
    richLabel->SetText(shown);
  else if (text)
    text->SetText(shown);
  else if (richWorldLabel)
    richWorldLabel->SetText(shown);
}

}  // namespace Common

#include "packages/exchange/UIExchange_Instructions.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIText.h"

namespace Exchange {

void UIExchange_Instructions::OnInit() {
  ExchangeView::OnInit();
  text = FindText<UIText>("Root/Panel/Scr/Text");
  scr = Find<engine::ui::ScrollRect>("Root/Panel/Scr");
  if (auto* bt = Find<UIButton>("Root/Panel/Bt")) bt->OnClick([this] { Close(); });
}

void UIExchange_Instructions::OnLanguage() {
  ExchangeView::OnLanguage();
  if (!text) return;
  text->SetText(KeyText("Instructions_2"));
  if (auto* rect = text->GetNode().GetComponent<engine::ui::RectTransform>()) rect->sizeDelta.y = text->PreferredHeight();
}

void UIExchange_Instructions::OnShow() {
  if (shownOnce_ || !scr) return;
  shownOnce_ = true;
  scr->SetEnabled(false);
  engine::ui::ScrollRect* list = scr;
  Wait(kScrollDelay, [list] { list->SetEnabled(true); });
}

// Closed before the wait ended: the list scrolls at the next opening.
void UIExchange_Instructions::OnClose() {
  if (scr) scr->SetEnabled(true);
}

}  // namespace Exchange

/*
 * Ties a card view's button, picture and highlight to one entry. Init comes first; Select and
 * Clear then switch the highlight and do nothing when the view has none.
 */
#include "packages/exchange/ExchangeCardItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/exchange/TBL_CardRes.h"

namespace Exchange {

void ExchangeCardItem::Init(engine::Node* node, std::int32_t number, std::function<void(ExchangeCardItem&)> click) {
  viewNode = node;
  cardNum = number;
  click_ = std::move(click);
  if (!node) return;
  // The handler holds this entry's address, so the entry must not move or die while the button can
  // be tapped. Each Init adds another handler.
  if (auto* button = node->GetComponent<UIButton>()) button->OnClick([this] { Click(); });
  if (auto* image = node->GetComponent<engine::ui::Image>()) image->sprite = Table::TBL_CardRes::Instance().LoadCard(cardNum);
  select = node->Find("Select");
  Clear();
}

void ExchangeCardItem::Click() {
  if (click_) click_(*this);
}

void ExchangeCardItem::Select() {
  if (select) select->SetActive(true);
}

void ExchangeCardItem::Clear() {
  if (select) select->SetActive(false);
}

}  // namespace Exchange

#pragma once
// What happens after a claim: the prize's card and value, and the levels to reach within the
// prize's time limit. Both buttons close it.
#include "packages/exchange/ExchangeView.h"
#include "packages/resframe/UIBase_Size.h"

namespace engine::ui {
class Image;
}
class UIText;
class UITextPro;

namespace Exchange {

namespace Table {
struct TBL_ExchangeCardData;
}

class UIExchange_ApprovalNeeded : public ExchangeView<MarlResFrame::UI::UIBase_Size> {
 public:
  MarlResFrame::UI::UILayer GetUILayer() const override { return MarlResFrame::UI::UILayer::Top; }

  using ExchangeView::Open;
  // Keeps the prize and opens the popup.
  void Open(const Table::TBL_ExchangeCardData& prize);

  const Table::TBL_ExchangeCardData* data = nullptr;
  UITextPro* text = nullptr;
  UIText* rewardText = nullptr;
  engine::ui::Image* cardImg = nullptr;

 protected:
  void OnInit() override;
  void OnShow() override;
};

}  // namespace Exchange

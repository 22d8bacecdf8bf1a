#pragma once
// The cash-out popup of a claim: the prize, a field for the payout account and the confirm and
// cancel buttons. An empty field is refused with a toast; anything typed is only tested for being
// non-empty: it is never stored, sent, logged or dumped, and stays in the field for the popup's
// next showing. Confirming closes the popup, calls the claim and shows what happens next
// (UIExchange_ApprovalNeeded); cancelling closes it and calls the claim with false.
#include "packages/exchange/ExchangeView.h"
#include "packages/resframe/UIBase_Size.h"

#include <functional>

namespace engine::ui {
class InputField;
}

namespace Exchange {

namespace Table {
struct TBL_ExchangeCardData;
}

class UIExchange_CashOut : public ExchangeView<MarlResFrame::UI::UIBase_Size> {
 public:
  MarlResFrame::UI::UILayer GetUILayer() const override { return MarlResFrame::UI::UILayer::Top; }

  using ExchangeView::Open;
  // Keeps the claim and the prize, and opens the popup.
  void Open(std::function<void(bool)> onAction, const Table::TBL_ExchangeCardData& prize);

  std::function<void(bool)> action;
  const Table::TBL_ExchangeCardData* data = nullptr;
  engine::ui::InputField* inputField = nullptr;

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  void Cancel();
  void Confirm();
};

}  // namespace Exchange

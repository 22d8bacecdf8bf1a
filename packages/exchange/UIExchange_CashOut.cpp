#include "packages/exchange/UIExchange_CashOut.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIText.h"
#include "packages/exchange/UIExchange_ApprovalNeeded.h"
#include "packages/exchange/Utils_Exchange.h"
#include "packages/exchange/TBL_CardRes.h"
#include "packages/exchange/UIExchange.h"
#include "packages/resframe/UIMgr.h"

#include <utility>

namespace Exchange {

void UIExchange_CashOut::OnInit() {
  ExchangeView::OnInit();
  inputField = Find<engine::ui::InputField>("Root/Panel/InputField");
  if (inputField) inputField->privateText = true;
  if (auto* bt = Find<UIButton>("Root/Panel/CloseBt")) bt->OnClick([this] { Cancel(); });
  if (auto* bt = Find<UIButton>("Root/Panel/Bt")) bt->OnClick([this] { Confirm(); });
}

void UIExchange_CashOut::Open(std::function<void(bool)> onAction, const Table::TBL_ExchangeCardData& prize) {
  action = std::move(onAction);
  data = &prize;
  Open();
}

void UIExchange_CashOut::OnShow() {
  if (!data) return;
  if (auto* text = FindText<UIText>("Root/Panel/Prize/RewardText")) text->SetText(Utils_Exchange::ToCurrencyValue(data->price));
  // The card the claim records: the one selected on the exchange screen.
  const ExchangeCardItem* selected = MarlResFrame::UI::UIMgr::GetUI<UIExchange>().lastCardItem;
  if (auto* image = Find<engine::ui::Image>("Root/Panel/Prize/CardImg"))
    image->sprite = Table::TBL_CardRes::Instance().LoadCard(selected ? selected->cardNum : 1);
}

void UIExchange_CashOut::Cancel() {
  Close();
  if (auto claim = std::exchange(action, nullptr)) claim(false);
}

void UIExchange_CashOut::Confirm() {
  if (!inputField || inputField->GetText().empty()) {
    AppFace::Instance().NoticeMsg(AppFace::Instance().GetLanguage_Exchange("CashOut_2"));
    return;
  }
  const Table::TBL_ExchangeCardData* prize = data;
  Close();
  if (auto claim = std::exchange(action, nullptr)) claim(true);
  if (prize) MarlResFrame::UI::UIMgr::GetUI<UIExchange_ApprovalNeeded>().Open(*prize);
}

}  // namespace Exchange

#include "packages/exchange/UIExchange_ApprovalNeeded.h"

#include "engine/ui/Image.h"
#include "packages/common/time/TimeMgr.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIText.h"
#include "packages/common/widgets/UITextPro.h"
#include "packages/exchange/TBL_ExchangeCard.h"
#include "packages/exchange/Utils_Exchange.h"

#include <string>

namespace Exchange {

void UIExchange_ApprovalNeeded::OnInit() {
  ExchangeView::OnInit();
  cardImg = Find<engine::ui::Image>("Root/Panel/CardImg");
  text = FindText<UITextPro>("Root/Panel/Text");
  rewardText = FindText<UIText>("Root/Panel/RewardText");
  for (const char* path : {"Root/Panel/CloseBt", "Root/Panel/Bt"})
    if (auto* bt = Find<UIButton>(path)) bt->OnClick([this] { Close(); });
}

void UIExchange_ApprovalNeeded::Open(const Table::TBL_ExchangeCardData& prize) {
  data = &prize;
  Open();
}

void UIExchange_ApprovalNeeded::OnShow() {
  if (!data) return;
  if (cardImg) cardImg->sprite = Table::TBL_ExchangeCard::Instance().GetCardSprite(data->Only_Key());
  if (rewardText) rewardText->SetText(Utils_Exchange::ToCurrencyValue(data->price));
  if (text)
    text->SetText(AppFace::Instance().GetLanguage_Exchange(
        "ItemTask", {std::to_string(data->TaskNeed()), Common::TimeMgr::FormatTime_sym(data->taskTimeLimit)}));
}

}  // namespace Exchange

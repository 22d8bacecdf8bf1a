#include "packages/exchange/UIExchange.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIText.h"
#include "packages/common/widgets/UITextPro.h"
#include "packages/exchange/TBL_ExchangeCard.h"
#include "packages/exchange/TBL_ExchangeCurrency.h"
#include "packages/exchange/UIExchange_Instructions.h"
#include "packages/exchange/Utils_Exchange.h"
#include "packages/resframe/UIMgr.h"

#include <fmt/format.h>

namespace Exchange {

using MarlResFrame::UI::UIMgr;

void UIExchange::OnInit() {
  titleText = FindText<UITextPro>("Root/Title/UITextPro");
  balanceText = FindText<UIText>("Root/Top/Balance/UIText");
  if (auto* bt = Find<UIButton>("Root/Bottom/InstructionsBt")) bt->OnClick([this] { InstructionsClick(); });
  if (auto* bt = Find<UIButton>("Root/CloseBt")) bt->OnClick([this] { Close(); });
  IAppFace& face = AppFace::Instance();
  if (auto* image = Find<engine::ui::Image>("Root/Header/Prize")) image->sprite = face.LoadAbGooods_Sprite("ExchangeImg", "TopPrize");
  if (auto* image = Find<engine::ui::Image>("Root/Top/Balance/Icon")) image->sprite = face.LoadAbGooods_Sprite("ExchangeImg", "CsIcon");
  BuildRows();
  BuildCards();
  for (const char* path : {kRowTemplate, kCardTemplate})
    if (engine::Node* node = Find(path)) node->SetActive(false);
  if (const auto* top = Table::TBL_ExchangeCard::Instance().GetMaxData(); top && titleText)
    titleText->SetText("TOP PRIZE " + Utils_Exchange::ToCurrencyValue(top->price));
  CollectTexts();
}

void UIExchange::BuildRows() {
  for (const auto& [key, prize] : Table::TBL_ExchangeCard::Instance().GetDic()) {
    engine::Node* row = CloneFromTemplate(kRowTemplate, fmt::format("ExChangeItem_{0}", prize.id));
    if (!row) return;
    auto item = std::make_unique<ExchangeItem>();
    item->Init(row, prize);
    exchangeItems.push_back(std::move(item));
  }
}

void UIExchange::BuildCards() {
  for (std::int32_t card : Table::TBL_ExchangeCurrency::Instance().GetCards()) {
    engine::Node* entry = CloneFromTemplate(kCardTemplate, fmt::format("CardItem_{0}", card));
    if (!entry) return;
    auto item = std::make_unique<ExchangeCardItem>();
    item->Init(entry, card, [this](ExchangeCardItem& tapped) { Click(tapped); });
    exchangeCardItems.push_back(std::move(item));
  }
}

void UIExchange::OnLanguage() {
  ExchangeView::OnLanguage();
  // The rows' sentences are written from the language table too.
  if (IsShow()) Refresh();
}

void UIExchange::OnShow() {
  Refresh();
  if (!lastCardItem && !exchangeCardItems.empty()) Click(*exchangeCardItems.front());
}

void UIExchange::Refresh() {
  for (const auto& item : exchangeItems) item->RefreshState();
  if (balanceText) balanceText->SetText(Utils_Exchange::ToCurrencyValue(AppFace::Instance().CashValue()));
}

void UIExchange::Click(ExchangeCardItem& exchangeCardItem) {
  if (lastCardItem) lastCardItem->Clear();
  exchangeCardItem.Select();
  lastCardItem = &exchangeCardItem;
  for (const auto& item : exchangeItems) item->RefreshCard(exchangeCardItem.cardNum);
}

void UIExchange::InstructionsClick() { UIMgr::OpenUI<UIExchange_Instructions>(); }

bool UIExchange::OnBack() {
  Close();
  return true;
}

}  // namespace Exchange

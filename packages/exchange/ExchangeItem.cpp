#include "packages/exchange/ExchangeItem.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/time/RoutineMgr.h"
#include "packages/common/time/TimeMgr.h"
#include "packages/common/util/DecimalText.h"
#include "packages/common/util/Utils.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIText.h"
#include "packages/common/widgets/UITextPro.h"
#include "packages/exchange/AppFace.h"
#include "packages/exchange/ExchangeGamePrefs.h"
#include "packages/exchange/TBL_CardRes.h"
#include "packages/exchange/TBL_ExchangeCard.h"
#include "packages/exchange/UIExchange.h"
#include "packages/exchange/UIExchange_CashOut.h"
#include "packages/exchange/Utils_Exchange.h"
#include "packages/resframe/UIMgr.h"

#include <algorithm>

namespace Exchange {
namespace {

using MarlResFrame::UI::UIMgr;

template <typename T>
T* Part(engine::Node* row, std::string_view path) {
  engine::Node* node = row ? row->Find(path) : nullptr;
  if (!node) {
    engine::Log::Error("prize row {0} has no node {1}", row ? row->Name() : "?", path);
    return nullptr;
  }
  if constexpr (std::is_same_v<T, engine::Node>)
    return node;
  else
    return node->GetComponent<T>();
}

void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

const char* BalanceIcon(Exchange_MoneyType type) {
  switch (type) {
    case Exchange_MoneyType::Goods: return "GoodsIcon";
    case Exchange_MoneyType::Cash: return "CsIcon";
    case Exchange_MoneyType::Card: return "CardIcon";
  }
  return "CsIcon";
}

std::string Amount(Exchange_MoneyType type, float value) {
  return type == Exchange_MoneyType::Cash ? AppFace::Instance().GetCurrencyValue(value) : Common::DecimalText::Format(value);
}

}  // namespace

ExchangeItem::~ExchangeItem() { StopRoutines(); }

void ExchangeItem::StopRoutines() {
  if (Common::RoutineMgr* host = Common::RoutineMgr::Peek()) {
    if (taskCor) host->StopRoutine(taskCor);
    if (completeCor) host->StopRoutine(completeCor);
  }
  taskCor = completeCor = {};
}

void ExchangeItem::Init(engine::Node* node, const Table::TBL_ExchangeCardData& prize) {
  viewNode = node;
  data = &prize;
  key = prize.Only_Key();
  moneyType = prize.moneyType;
  progress_.emplace(prize);
  Unlocked_ = Part<engine::Node>(node, "Unlocked_");
  Unlockeable_ = Part<engine::Node>(node, "Unlockeable_");
  Task_ = Part<engine::Node>(node, "Task_");
  Complete_ = Part<engine::Node>(node, "Complete_");
  fill = Part<engine::ui::Image>(node, "Unlocked_/Bt/Fill");
  fillText = Part<UIText>(node, "Unlocked_/Bt/Text");
  cashImg = Part<engine::ui::Image>(node, "Unlocked_/Bt/CashImg");
  fillTask = Part<engine::ui::Image>(node, "Task_/Bt/FillTask");
  fillTaskText = Part<UIText>(node, "Task_/Bt/Text");
  taskText = Part<UITextPro>(node, "Task_/Text");
  completeText = Part<UITextPro>(node, "Complete_/Text");
  cardImg = Part<engine::ui::Image>(node, "CardImg");
  SetText(Part<UIText>(node, "RewardText"), Utils_Exchange::ToCurrencyValue(prize.price));
  if (auto* bt = Part<UIButton>(node, "Unlockeable_/Bt")) bt->OnClick([this] { UnlockeableClick(); });
  if (cashImg) cashImg->sprite = AppFace::Instance().LoadAbGooods_Sprite("ExchangeImg", BalanceIcon(moneyType));
}

void ExchangeItem::RefreshState() {
  if (!progress_) return;
  const ExchangeStateType state = progress_->Evaluate();
  if (state == ExchangeStateType::Task) ShowTaskProgress();
  if (state == ExchangeStateType::Unlocked) ShowUnlocked();
  for (auto [group, shown] : {std::pair{Unlocked_, ExchangeStateType::Unlocked}, {Unlockeable_, ExchangeStateType::Unlockeable},
                              {Task_, ExchangeStateType::Task}, {Complete_, ExchangeStateType::Complete}})
    if (group) group->SetActive(state == shown);
  exChangeStateType = state;
  Common::RoutineMgr& host = Common::RoutineMgr::Instance();
  if (state == ExchangeStateType::Task) {
    if (taskCor) host.StopRoutine(taskCor);
    taskCor = host.StartRoutine(TaskIE(this));
  }
  if (state == ExchangeStateType::Complete) {
    if (completeCor) host.StopRoutine(completeCor);
    completeCor = host.StartRoutine(CompleteIE(this));
  }
}

void ExchangeItem::ShowUnlocked() {
  const float balance = progress_->Balance(), need = static_cast<float>(data->need);
  if (fill) fill->fillAmount = need > 0 ? std::clamp(balance / need, 0.f, 1.f) : 1.f;
  SetText(fillText, Amount(moneyType, balance) + "/" + Amount(moneyType, need));
}

void ExchangeItem::ShowTaskProgress() {
  const std::int32_t level = progress_->Level(), target = progress_->Target();
  if (fillTask) fillTask->fillAmount = target > 0 ? std::clamp(static_cast<float>(level) / static_cast<float>(target), 0.f, 1.f) : 1.f;
  SetText(fillTaskText, fmt::format("{0}/{1}", level, target));
}

void ExchangeItem::ShowCountdown(std::int64_t remaining) {
  SetText(taskText, AppFace::Instance().GetLanguage_Exchange(
                        "ItemTask", {Common::Utils::SetTextHexColor(progress_->Target(), kHighlight),
                                     Common::Utils::SetTextHexColor(Common::TimeMgr::FormatTime_sym(static_cast<double>(remaining)), kHighlight)}));
}

void ExchangeItem::ShowQueue(std::int32_t position) {
  SetText(completeText, AppFace::Instance().GetLanguage_Exchange("ItemComplete", {Common::Utils::SetTextHexColor(position, kHighlight)}));
}

void ExchangeItem::RefreshCard(std::int32_t selected) {
  if (!progress_) return;
  const ExchangeStateType state = progress_->Stored();
  const bool claimed = state == ExchangeStateType::Task || state == ExchangeStateType::Complete;
  cardNum = claimed ? Table::TBL_ExchangeCard::Instance().GetCardNum(key) : selected;
  if (cardImg) cardImg->sprite = Table::TBL_CardRes::Instance().LoadCard(cardNum);
}

void ExchangeItem::UnlockeableClick() {
  if (!data) return;
  UIMgr::GetUI<UIExchange_CashOut>().Open([this](bool ok) { Confirm(ok); }, *data);
}

void ExchangeItem::Confirm(bool ok) {
  if (!ok || !progress_ || !progress_->Claim(cardNum)) return;
  UIMgr::GetUI<UIExchange>().Refresh();
  Common::AppFace::Instance().Log_Upload("Exchange_Unlockeable_" + key);
  AppFace::Instance().RefreshCashTask();
}

engine::Routine ExchangeItem::TaskIE(ExchangeItem* item) {
  while (item->progress_->Stored() == ExchangeStateType::Task) {
    const std::int64_t remaining = item->progress_->Remaining();
    if (remaining < 0) {
      item->progress_->Expire();
      // This routine ends here; the refresh must not stop it while it runs.
      item->taskCor = {};
      UIMgr::GetUI<UIExchange>().Refresh();
      co_return;
    }
    item->ShowCountdown(remaining);
    co_await engine::WaitForSeconds{1};
  }
}

engine::Routine ExchangeItem::CompleteIE(ExchangeItem* item) {
  while (item->progress_->Stored() == ExchangeStateType::Complete) {
    item->ShowQueue(item->progress_->CatchUp());
    co_await engine::WaitForSeconds{1};
  }
}

}  // namespace Exchange

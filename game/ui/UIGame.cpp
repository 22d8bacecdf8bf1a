/*
 * Shows the level, balances, step meter and cash task, and passes the HUD's buttons on to the
 * board, the ads and other views. OnInit finds the widgets and registers with GameModel; from then
 * on a change arrives as an event code in UpdateData, which picks the part to redraw from
 * GamePrefs. OnShow sends the same events to fill the screen. Fills and the hint bubble are
 * tweened, and a running tween is killed before a new one starts on the same target.
 */
#include "game/ui/UIGame.h"

#include "engine/input/Input.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameModel.h"
#include "game/core/GamePrefs.h"
#include "game/tbl/TBL_RewardType.h"
#include "game/ui/HudValues.h"
#include "game/ui/UIFly.h"
#include "game/ui/UISetting.h"
#include "game/ui/UIStep.h"
#include "game/water/GameControl.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/util/DecimalText.h"
#include "packages/common/util/TextFormat.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIText.h"
#include "packages/common/widgets/UITextPro.h"
#include "packages/common/util/Utils.h"
#include "packages/exchange/AppFace.h"
#include "packages/exchange/ExchangeGamePrefs.h"
#include "packages/exchange/TBL_ExchangeCard.h"
#include "packages/exchange/UIExchange.h"
#include "packages/exchange/Utils_Exchange.h"
#include "packages/platform/AdInterstitialType.h"
#include "packages/platform/AdRewardedType.h"
#include "packages/resframe/ResMgr.h"
#include "packages/resframe/UIMgr.h"

#include <algorithm>
#include <fmt/format.h>

namespace GameUI {
namespace {

using MarlResFrame::Mgr::ResMgr;

constexpr float kStepSeconds = 0.3f;
constexpr float kTaskSeconds = 0.2f;

// This helper, SetText and ShowSprite accept null, so a template that lacks a child loses that
// element and nothing else.
void SetActive(engine::Node* node, bool active) {
  if (node) node->SetActive(active);
}

void SetText(UIText* text, const std::string& value) {
  if (text) text->SetText(value);
}

engine::render::SpritePtr GoodsSprite(std::string_view name) { return ResMgr::LoadSpriteWithAtlas("Atlas", "Goods", name); }

void ShowSprite(engine::Node* node, std::string_view name) {
  if (auto* image = node ? node->GetComponent<engine::ui::Image>() : nullptr) image->sprite = GoodsSprite(name);
}

}  // namespace

// Looks every widget up once by its path in the template; a renamed child gives null here, which
// the later code checks for.
void UIGame::OnInit() {
  levelText = FindText<UIText>("Root/LevelText");
  addBt = Find<UIButton>("Root/Bottom/AddBt");
  restartBt = Find<UIButton>("Root/Bottom/RestartBt");
  withdrawBt = Find<UIButton>("Root/Bottom/WithdrawBt");
  withdrawCountText = FindText<UIText>("Root/Bottom/WithdrawBt/Count");
  withdrawAd = Find("Root/Bottom/WithdrawBt/Ad");
  withdrawLock = Find("Root/Bottom/WithdrawBt/Lock");
  goods = Find("Root/Top/Goods");
  goodsText = FindText<UIText>("Root/Top/Goods/UIText");
  cash = Find("Root/Top/Cash");
  cashText = FindText<UIText>("Root/Top/Cash/UIText");
  cashIcon = Find("Root/Top/Cash/Icon");
  cardText = FindText<UIText>("Root/Top/Card/UIText");
  cardIcon = Find("Root/Top/Card/Icon");
  cashBt = Find("Root/CashBt");
  step = Find("Root/Step");
  stepFill = Find<engine::ui::Image>("Root/Step/Step/StepFill");
  rewardIcon = Find<engine::ui::Image>("Root/Step/Light/RewardIcon");
  cashTaskBt = Find("Root/CashTaskBt");
  cashTaskFill = Find<engine::ui::Image>("Root/CashTaskBt/CashTaskFillimg");
  cashTaskText = FindText<UIText>("Root/CashTaskBt/Text");
  cashHint = Find("Root/CashHint");
  cashHintText = FindText<UITextPro>("Root/CashHint/Text");

  // The balance pictures come from the goods atlas.
  ShowSprite(cashIcon, "Cs1");
  ShowSprite(cardIcon, "Card1");
  ShowSprite(Find("Root/Top/Goods/Icon"), "Goods1");
  ShowSprite(Find("Root/CashTaskBt/Icon"), "Cs1");

  BindButtons();
  // Comes after the lookups, because UpdateData writes to the widgets found above.
  GameModel::Instance().RegisterDataUpdate(this);
  // The goods counter stays hidden, though RefreshBalances keeps its text current.
  SetActive(goods, false);
  SetActive(cash, true);
  SetIsUpdate(true);
}

void UIGame::BindButtons() {
  if (addBt) addBt->OnClick([this] { OnAddBottle(); });
  if (restartBt) restartBt->OnClick([this] { OnRestart(); });
  if (withdrawBt) withdrawBt->OnClick([this] { OnWithdraw(); });
  if (auto* bt = Find<UIButton>("Root/Top/SettingBt")) bt->OnClick([] { MarlResFrame::UI::UIMgr::OpenUI<UISetting>(); });
  if (auto* bt = Find<UIButton>("Root/CashBt")) bt->OnClick([this] { OnCash(); });
  if (auto* bt = Find<UIButton>("Root/CashTaskBt")) bt->OnClick([this] { ShowCashHint(); });
}

void UIGame::OnShow() {
  // The free undos are filled up again each time the view is shown.
  withdrawCount = kFreeWithdraws;
  RefreshWithdrawCount();
  GameModel& model = GameModel::Instance();
  // Sent through the model, so the first drawing takes the same route through UpdateData as later
  // changes do.
  model.DataUpdate(static_cast<std::int32_t>(GameModelEvent::GoodsValue));
  model.DataUpdate(static_cast<std::int32_t>(GameModelEvent::RefreshCashTask));
  model.DataUpdate(static_cast<std::int32_t>(GameModelEvent::RefreshStepRewardType));
  SetActive(cashBt, true);
  SetActive(step, true);
  ShowCashHint();
  if (stepFill) {
    // A fill still running from AddStep would otherwise overwrite the value set next.
    engine::tween::Kill(stepFill);
    stepFill->fillAmount = static_cast<float>(HudValues::Step(GamePrefs::Instance().CurStep())) / kStepFull;
  }
}

// Takes back the registration made in OnInit, so the model holds no pointer to a closed view.
void UIGame::OnClose() { GameModel::Instance().UnRegisterDataUpdate(this); }

void UIGame::OnUpdate() {
  engine::Input& input = engine::Input::Current();
  if (input.KeyDown(engine::Key::R)) Press(restartBt);
  if (input.KeyDown(engine::Key::U)) Press(withdrawBt);
}

// Goes through the button's own click, so a key runs the same handler, with the same checks, as a
// tap.
void UIGame::Press(UIButton* button) {
  if (button) button->OnPointerClick({});
}

void UIGame::UpdateData(std::int32_t code) {
  switch (static_cast<GameModelEvent>(code)) {
    case GameModelEvent::GoodsValue:
      RefreshBalances();
      break;
    case GameModelEvent::RefreshCashTask:
      // The task and the level text both show the current level, so one event redraws the two.
      RefreshCashTask();
      RefreshLevelText();
      break;
    case GameModelEvent::RefreshStepRewardType:
      RefreshStepRewardType();
      break;
    default:
      break;
  }
}

void UIGame::OnLanguage() {
  UIBase::OnLanguage();
  RefreshLevelText();
}

// The number is put into the language's own pattern, which is why a change of language has to come
// here again.
void UIGame::RefreshLevelText() {
  const std::string number = std::to_string(GamePrefs::Instance().CurLevel());
  SetText(levelText, Common::TextFormat::Format(Common::AppFace::Instance().GetLanguage(kLevelKey), {number}));
}

// Only the shown text is repaired; the saved balances stay as they are.
void UIGame::RefreshBalances() {
  const GamePrefs& prefs = GamePrefs::Instance();
  SetText(goodsText, Common::DecimalText::Format(HudValues::Balance("Goods", prefs.Goods())));
  SetText(cashText, Exchange::Utils_Exchange::ToCurrencyValue(HudValues::Balance("Cash", prefs.Cash())));
  SetText(cardText, Common::DecimalText::Format(HudValues::Balance("Card", prefs.Card())));
}

void UIGame::RefreshStepRewardType() {
  if (!rewardIcon) return;
  switch (TBL_RewardType::Instance().GetRewardType()) {
    case RewardType::Card:
      rewardIcon->sprite = GoodsSprite("Card1");
      break;
    case RewardType::Cash:
      rewardIcon->sprite = GoodsSprite("Cs1");
      break;
    // A type without a picture here, such as Goods, leaves the icon as it was.
    default:
      break;
  }
}

void UIGame::RefreshWithdrawCount() {
  SetText(withdrawCountText, std::to_string(withdrawCount));
  // The count and the ad badge take turns: at 1 the number shows, at 0 the badge replaces it.
  if (withdrawCountText) withdrawCountText->GetNode().SetActive(withdrawCount > 0);
  SetActive(withdrawAd, withdrawCount <= 0);
  const Water::GameControl* board = Water::GameControl::Instance();
  // Locked under the same three conditions that make OnWithdraw return early, so the lock and the
  // handler must change together.
  SetActive(withdrawLock, !board || !board->PD_IsIdle() || !board->PD_CanWithdraw());
}

void UIGame::OnAddBottle() {
  Water::GameControl* board = Water::GameControl::Instance();
  // Checked before the ad, so the player doesn't watch one while the board can't take a bottle.
  if (!board || !board->PD_IsIdle()) return;
  Common::AppFace::Instance().PlayRewardedAd(Common::ToEnumValue(MarlPlatform::AdRewardedType::Withdraw), [](bool granted) {
    if (Water::GameControl* current = Water::GameControl::Instance(); granted && current) current->AddBottle();
  });
}

void UIGame::OnRestart() {
  if (Water::GameControl* board = Water::GameControl::Instance()) board->Restart();
  // Every second press is followed by an interstitial.
  if (restartCount++ == 1) {
    // The test reads the count before raising it: the first press sees 0 and leaves 1, the second
    // sees 1 and lands here. Back at 0, the next press counts as a first one.
    restartCount = 0;
    Common::AppFace::Instance().PlayInterstitialAd(Common::ToEnumValue(MarlPlatform::AdInterstitialType::Restart));
  }
}

void UIGame::OnWithdraw() {
  Water::GameControl* board = Water::GameControl::Instance();
  // Stands before both branches, so neither a free undo nor an ad is spent when there is nothing
  // to take back.
  if (!board || !board->PD_IsIdle() || !board->PD_CanWithdraw()) return;
  if (withdrawCount > 0) {
    --withdrawCount;
    board->Withdraw();
  } else {
    Common::AppFace::Instance().PlayRewardedAd(Common::ToEnumValue(MarlPlatform::AdRewardedType::Withdraw), [](bool granted) {
      // The ad may answer after the board has been replaced or removed, so the current one is
      // fetched anew. An undo paid by an ad leaves withdrawCount at 0.
      if (Water::GameControl* current = Water::GameControl::Instance(); granted && current) current->Withdraw();
    });
  }
  RefreshWithdrawCount();
}

void UIGame::OnCash() { MarlResFrame::UI::UIMgr::OpenUI<Exchange::UIExchange>(); }

// Points beyond a full meter carry over: one that is 5 short and gains 20 pays its reward and goes
// on at 15. The saved value passes through HudValues first, so a damaged one counts from 0.
void UIGame::AddStep() {
  GamePrefs& prefs = GamePrefs::Instance();
  std::int32_t points = HudValues::Step(prefs.CurStep()) + kStepPoints;
  const bool full = points >= kStepFull;
  if (full) points -= kStepFull;
  // Saved before the popup opens, so the filled round is already used up when the reward shows.
  prefs.SetCurStep(points);
  if (full) MarlResFrame::UI::UIMgr::GetUI<UIStep>().Open(TBL_RewardType::Instance().GetRewardType());
  // After a full meter the bar runs back from where it stands to the remainder; it isn't shown
  // filling to the top first.
  FillTo(stepFill, static_cast<float>(points) / kStepFull, kStepSeconds);
}

// Starts from whatever the image shows now. SetTarget is what lets the Kill above it, and the one
// in OnShow, find this tween; the binding to the node matters because the lambdas hold a bare
// pointer to the image.
void UIGame::FillTo(engine::ui::Image* image, float amount, float seconds) {
  if (!image) return;
  engine::tween::Kill(image);
  engine::tween::To([image] { return image->fillAmount; }, [image](float f) { image->fillAmount = f; }, amount, seconds)
      .SetTarget(image)
      .BindTo(image->GetNode());
}

void UIGame::RefreshCashTask() {
  const std::int32_t level = GamePrefs::Instance().CurLevel();
  const auto* row = Exchange::Table::TBL_ExchangeCard::Instance().GetMinTaskData(level);
  SetActive(cashTaskBt, row != nullptr);
  SetActive(cashHint, row != nullptr);
  // With no task for this level the button and the bubble are hidden, and their old texts can
  // stay.
  if (!row) return;
  const std::int32_t target = Exchange::ExchangeGamePrefs::Instance().ExchangeTaskTarget(row->Only_Key());
  // Level 3 of target 12 fills 0.25, and level 15 is held at 1. A target of 0 or less gives an
  // empty bar and avoids the division.
  FillTo(cashTaskFill, target > 0 ? std::clamp(static_cast<float>(level) / static_cast<float>(target), 0.f, 1.f) : 0.f,
         kTaskSeconds);
  Exchange::IAppFace& face = Exchange::AppFace::Instance();
  // The text isn't clamped as the bar is: level 15 of target 12 reads 15/12.
  SetText(cashTaskText, face.GetLanguage_Exchange("Other_1") + " " + fmt::format("{0}/{1}", level, target));
  if (cashHintText)
    cashHintText->SetText(face.GetLanguage_Exchange(
        "Other_2", {Common::Utils::SetTextHexColor(target, kHighlight),
                    Common::Utils::SetTextHexColor(Exchange::Utils_Exchange::ToCurrencyValue(row->price), kHighlight)}));
}

void UIGame::ShowCashHint() {
  if (!cashHint) return;
  // Stops the wait of an earlier call; left running, it would shrink the bubble too soon after a
  // second tap.
  cashHintCor = StopCor(cashHintCor);
  engine::Node* bubble = cashHint;
  engine::tween::Kill(bubble);
  // Pops to 1.2 times its size in 0.2 s and settles at 1 in another 0.1 s.
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(*bubble, 1.2f, 0.2f))
      .Append(engine::tween::Scale(*bubble, 1.f, 0.1f))
      .BindTo(*bubble);
  // The wait counts from the call, so it includes the 0.3 s of the pop. The bubble then shrinks to
  // scale 0 but stays active; its active flag belongs to RefreshCashTask, and the next call only
  // has to scale it up again.
  cashHintCor = Wait(kHintSeconds, [bubble] {
    engine::tween::Kill(bubble);
    engine::tween::NewSequence()
        .Append(engine::tween::Scale(*bubble, 1.2f, 0.1f))
        .Append(engine::tween::Scale(*bubble, 0.f, 0.2f))
        .BindTo(*bubble);
  });
}

// Both getters give canvas points, the form UIFly::Open expects, and (0, 0, 0) when the template
// has no such icon.
engine::Vec3 UIGame::GetCashIconPos() const { return cashIcon ? UIFly::PosOf(*cashIcon) : engine::Vec3{}; }

engine::Vec3 UIGame::GetCardIconPos() const { return cardIcon ? UIFly::PosOf(*cardIcon) : engine::Vec3{}; }

}  // namespace GameUI

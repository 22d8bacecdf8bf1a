/*
 * Shows the prize for a finished level, pays it and starts the next board. OnShow works out the
 * shown and the boosted amount, then calls S, which picks from the tap counters how this showing
 * may be claimed. OnClaim and OnNo both end in Paid, which credits the boosted amount and closes
 * the popup. OnClose then restarts the board, announces the new balance and marks the first win as
 * used. The counters change after a payment and take effect at the next showing.
 */
#include "game/ui/UIWin.h"

#include "engine/core/App.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/GameModel.h"
#include "game/core/GameModelEvent.h"
#include "game/core/GamePrefs.h"
#include "game/tbl/TBL_RewardCash.h"
#include "game/ui/RewardAmount.h"
#include "game/ui/UIFly.h"
#include "game/ui/UIGame.h"
#include "game/water/GameControl.h"
#include "packages/common/audio/AudioMgr.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIText.h"
#include "packages/common/widgets/UITextPro.h"
#include "packages/exchange/Utils_Exchange.h"
#include "packages/platform/AdInterstitialType.h"
#include "packages/platform/AdRewardedType.h"
#include "packages/resframe/ResMgr.h"
#include "packages/resframe/UIMgr.h"

#include <cmath>

namespace GameUI {

using MarlResFrame::Mgr::ResMgr;

namespace {

// Degrees a second the rays turn, and the sparkles' twinkle in radians a second.
constexpr float kRaysTurn = 14;
constexpr float kTwinkle = 3.2f;

}  // namespace

void UIWin::OnInit() {
  UIBase_Size::OnInit();
  icon = Find<engine::ui::Image>("Root/Icon");
  rewardText = FindText<UIText>("Root/Icon/RewardText");
  btText = FindText<UITextPro>("Root/AdBt/Text");
  adImg = Find("Root/AdBt/Image");
  noBt = Find<engine::ui::CanvasGroup>("Root/NoBt");
  if (auto* bt = Find<UIButton>("Root/AdBt")) bt->OnClick([this] { OnClaim(); });
  if (auto* bt = Find<UIButton>("Root/NoBt")) bt->OnClick([this] { OnNo(); });
  rays_ = Find(ViewNode(), "Root/Rays", true);
  for (const char* path : {"Root/Sparkle1", "Root/Sparkle2", "Root/Sparkle3"})
    if (auto* sparkle = Find<engine::ui::Image>(ViewNode(), path, true)) sparkles_.push_back(sparkle);
  SetIsUpdate(true);
}

void UIWin::OnUpdate() {
  const float dt = engine::App::Current().GetTime().DeltaTime();
  shine_ += dt;
  if (rays_) rays_->SetLocalEulerAngles({0, 0, rays_->LocalEulerAngles().z - kRaysTurn * dt});
  for (std::size_t i = 0; i < sparkles_.size(); ++i) {
    // The offset of 2.1 radians is about a third of a full turn, so three sparkles peak one after
    // another. Alpha runs from 0.1 to 1 and scale from 0.55 to 1.05 on the same phase, so a
    // sparkle is largest when brightest.
    const float phase = shine_ * kTwinkle + static_cast<float>(i) * 2.1f;
    sparkles_[i]->SetAlpha(0.55f + 0.45f * std::sin(phase));
    const float s = 0.8f + 0.25f * std::sin(phase);
    sparkles_[i]->GetNode().SetLocalScale({s, s, 1});
  }
}

void UIWin::OnShow() {
  UIBase_Size::OnShow();
  Celebrate();
  SelectRewardType();
  const char* sprite = rewardType == RewardType::Card ? "Card1" : rewardType == RewardType::Cash ? "Cs2" : nullptr;
  if (icon && sprite) {
    if (auto picture = ResMgr::LoadSpriteWithAtlas("Atlas", "Goods", sprite)) icon->sprite = picture;
  }
  GamePrefs& prefs = GamePrefs::Instance();
  const std::int32_t level = prefs.CurLevel();
  const auto& table = Table::TBL_RewardCash::Instance();
  reward = RewardAmount::Sane(table.GetLevelReward(level), "the level reward");
  const float ratio = RewardAmount::SaneRatio(table.GetLevelRewardPlus(level));
  // IsFirstWin turns true when the popup closes, so false here means no win has been finished yet.
  // Only the base is replaced; the level's ratio still applies, so a ratio of 2 makes 150 + 2 *
  // 150 = 450.
  if (!prefs.IsFirstWin()) reward = kFirstWinReward;
  rewardAd = RewardAmount::Sane(reward + ratio * reward, "the boosted reward");
  if (rewardText) rewardText->SetText(Exchange::Utils_Exchange::ToCurrencyValue(reward));
  WriteClaimText();
  S();
}

void UIWin::OnLanguage() {
  UIBase_Size::OnLanguage();
  WriteClaimText();
}

// Both OnShow and OnLanguage rebuild the text, as it joins a translated word to the amount. OnShow
// must set rewardAd before the call.
void UIWin::WriteClaimText() {
  if (!btText) return;
  btText->SetText(Common::AppFace::Instance().GetLanguage("Win_2") + " " + Exchange::Utils_Exchange::ToCurrencyValue(rewardAd));
}

void UIWin::SelectRewardType() { rewardType = RewardType::Cash; }

void UIWin::Celebrate() { Common::AudioMgr::PlaySound(kWinSoundId); }

// Chooses the kind of claim for this showing. From a fresh start the first two claims are free
// (click 0 and 1) and later showings ask for an ad. After two declines in a row noClick is 2: that
// showing is free and sets isNextInterAd, so the one after it is free with an interstitial and
// puts click back to 0.
void UIWin::S() {
  isInterAd = false;
  if (isNextInterAd) {
    isAd = false;
    isNextInterAd = false;
    isInterAd = true;
    click = 0;
  } else if (click < 2) {
    isAd = false;
    noClick = 0;
  } else if (noClick < 2) {
    isAd = true;
  } else {
    isAd = false;
    isNextInterAd = true;
  }
  if (adImg) adImg->SetActive(isAd);
  if (noBt) noBt->GetNode().SetActive(false);
  // A wait left from an earlier showing must not reveal the decline button in this one.
  noBtCor = StopCor(noBtCor);
  if (isAd) noBtCor = Wait(kNoBtDelay, [this] { ShowNoBt(); });
}

void UIWin::ShowNoBt() {
  noBtCor = {};
  if (!noBt) return;
  engine::ui::CanvasGroup* group = noBt;
  // An older fade would write the same alpha, so it is stopped first. Alpha then goes to 0 before
  // the node is switched on, so the button does not flash at full strength.
  engine::tween::Kill(group);
  group->alpha = 0;
  group->GetNode().SetActive(true);
  engine::tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.f, kNoBtFade)
      .SetTarget(group)
      .BindTo(group->GetNode());
}

void UIWin::OnClaim() {
  // Taps during the scale-out, or an ad that answers after the popup went, pay nothing more.
  if (!IsShow()) return;
  if (isAd) {
    Common::AppFace::Instance().PlayRewardedAd(Common::ToEnumValue(MarlPlatform::AdRewardedType::Win), [this](bool success) {
      // A failed ad leaves the popup open and the counters as they were, so the player can try
      // again or decline.
      if (!success || !IsShow()) return;
      Paid();
      ++click;
      noClick = 0;
      RewardAnim();
    });
    return;
  }
  Paid();
  ++click;
  noClick = 0;
  if (isInterAd) {
    Common::AppFace::Instance().PlayInterstitialAd(Common::ToEnumValue(MarlPlatform::AdInterstitialType::WinNo));
    isInterAd = false;
  }
  RewardAnim();
}

bool UIWin::OnBack() {
  if (!isAd)
    OnClaim();
  else if (noBt && noBt->GetNode().ActiveInHierarchy())
    OnNo();
  return true;
}

void UIWin::OnNo() {
  if (!IsShow()) return;
  Paid();
  RewardAnim();
  ++noClick;
}

void UIWin::Paid() {
  Pay();
  Close();
}

void UIWin::Pay() {
  GamePrefs& prefs = GamePrefs::Instance();
  if (rewardType == RewardType::Cash) prefs.SetCash(RewardAmount::Add(prefs.Cash(), rewardAd, "the cash balance"));
  if (rewardType == RewardType::Card) prefs.SetCard(RewardAmount::Add(prefs.Card(), rewardAd, "the card balance"));
}

void UIWin::RewardAnim() {
  if (rewardType != RewardType::Cash && rewardType != RewardType::Card) return;
  engine::Node* from = icon ? &icon->GetNode() : ViewNode();
  if (!from) return;
  const UIGame& hud = MarlResFrame::UI::UIMgr::GetUI<UIGame>();
  const bool cash = rewardType == RewardType::Cash;
  MarlResFrame::UI::UIMgr::GetUI<UIFly>().Open(cash ? "CashIcon" : "CardIcon", UIFly::PosOf(*from),
                                               cash ? hud.GetCashIconPos() : hud.GetCardIconPos(), {}, kFlyCount);
}

void UIWin::OnClose() {
  UIBase_Size::OnClose();
  noBtCor = StopCor(noBtCor);
  if (Water::GameControl* board = Water::GameControl::Instance()) board->Restart();
  GameModel::Instance().DataUpdate(GameModelEvent::GoodsValue);
  GamePrefs& prefs = GamePrefs::Instance();
  // Set at closing, not in OnShow, which still needs the old value to choose the first-win amount.
  if (!prefs.IsFirstWin()) prefs.SetIsFirstWin(true);
}

}  // namespace GameUI

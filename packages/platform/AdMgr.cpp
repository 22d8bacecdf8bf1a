#include "packages/platform/AdMgr.h"

#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "packages/adloading/UIAdLoading.h"
#include "packages/common/model/AppFace.h"
#include "packages/platform/AppFace.h"
#include "packages/platform/GameToPlatform.h"
#include "packages/resframe/UIMgr.h"

namespace MarlPlatform {

AdMgr& AdMgr::Instance() {
  return engine::LazyInstance<AdMgr>::Get([] { return new AdMgr(); });
}

bool AdMgr::PlayInterstitialAd(const Common::EnumValue& adInterstitialType, std::int32_t level) {
  static_cast<void>(level);
  engine::Log::Debug("Marl  PlayInterstitialAd");
  const bool shown = GameToPlatform::Instance().PlayInterstitialAd(adInterstitialType);
  Common::AppFace::Instance().Log_Upload(shown ? kInterShow : kInterShowFailed, adInterstitialType.name);
  return shown;
}

bool AdMgr::PlayRewardedAd(const Common::EnumValue& adRewardedType, std::function<void(bool)> action) {
  engine::Log::Debug("Marl PlayRewardedAd");
  m_adT = adRewardedType.name;
  rewardedDic[adRewardedType.name] = std::move(action);
  GameToPlatform& host = GameToPlatform::Instance();
  if (host.IsReadyRewardedAd()) {
    host.PlayRewardedAd(adRewardedType);
    Common::AppFace::Instance().Log_Upload(kRewardedShow, adRewardedType.name);
  } else {
    MarlResFrame::UI::UIMgr::GetUI<UIAdLoading>().Open(
        adRewardedType, [this](bool playAd, const Common::EnumValue& adType) { OnWait(playAd, adType); });
  }
  return true;
}

void AdMgr::OnWait(bool playAd, const Common::EnumValue& adType) {
  engine::Log::Debug("UIAdLoading :{0} {1}", playAd, adType.name);
  if (!playAd) {
    MarlResFrame::UI::UIMgr::CloseUI<UIAdLoading>();
    AppFace::Instance().Notice(kNoAdNotice);
    Common::AppFace::Instance().Log_Upload(kRewardedShowFailed, adType.name);
    return;
  }
  GameToPlatform& host = GameToPlatform::Instance();
  if (!host.IsReadyRewardedAd()) return;
  MarlResFrame::UI::UIMgr::CloseUI<UIAdLoading>();
  host.PlayRewardedAd(adType);
}

void AdMgr::PlayBannerAd(bool IsTop) {
  engine::Log::Debug("Marl ShowBannerAd");
  GameToPlatform::Instance().PlayBannerAd(IsTop);
}

void AdMgr::RewardAdSuccess() {
  if (!m_adT) return;
  auto it = rewardedDic.find(*m_adT);
  if (it == rewardedDic.end()) return;
  // A copy: the callback may ask for another ad of the same placement, replacing the entry.
  const std::function<void(bool)> action = it->second;
  if (action) action(true);
}

}  // namespace MarlPlatform

#pragma once
// The game's one entry for ads. It asks the host to show them, reports each outcome as an
// analytics event (event key + "_" + placement name, through the Common facade), keeps every
// rewarded placement's callback until the host confirms a reward ("RewardAdSuccess" pays the
// placement asked for last, as often as it comes), and when no rewarded ad is ready shows the
// wait view UIAdLoading: a poll after a second, then, unless the ad started, a toast and the
// failure event. Placements are values of the placement enumerations carried by name, so a new
// placement needs nothing here.
#include "packages/common/util/EnumValue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace MarlPlatform {

class AdMgr {
 public:
  // The analytics events' keys, and the toast's language key.
  static constexpr const char* kInterShow = "inter_show";
  static constexpr const char* kInterShowFailed = "inter_show_failed";
  static constexpr const char* kRewardedShow = "rewarded_show";
  static constexpr const char* kRewardedShowFailed = "rewarded_show_failed";
  static constexpr const char* kNoAdNotice = "Notice_1";

  static AdMgr& Instance();

  // Whether the host showed it; `level` (the current one) is not used.
  bool PlayInterstitialAd(const Common::EnumValue& adInterstitialType, std::int32_t level);
  // Always true; `action` (may be empty) hears true once the host confirms the reward, never false.
  bool PlayRewardedAd(const Common::EnumValue& adRewardedType, std::function<void(bool)> action);
  void PlayBannerAd(bool IsTop);
  // The host's confirmation: the callback of the placement asked for last, when there is one.
  void RewardAdSuccess();

  // The rewarded placement asked for last, when there was one.
  const std::optional<std::string>& LastRewarded() const { return m_adT; }

 private:
  // The wait view's callback: a poll (true) or the time-out (false).
  void OnWait(bool playAd, const Common::EnumValue& adType);

  std::map<std::string, std::function<void(bool)>> rewardedDic;
  std::optional<std::string> m_adT;
};

}  // namespace MarlPlatform

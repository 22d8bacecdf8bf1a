#include "packages/platform/AB_Interstitial.h"

#include "engine/core/Log.h"
#include "engine/resources/TextAsset.h"
#include "packages/common/util/ABTypePath.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/util/Utils.h"

namespace MarlPlatform {

void AB_Interstitial::OnInit() {
  // Loads the records; the timers started next are chosen from them.
  BaseABControl::OnInit();
  InitInterstitialABData();
}

void AB_Interstitial::InitDefAB() {
  const std::string name = ABName();
  const std::optional<std::string> text = DefaultText();
  if (!text) return;
  engine::Log::Debug("默认 AB_json FullAdABTest ID:{0} AB:{1}", name, *text);
  Load(*text);
}

std::optional<std::string> AB_Interstitial::DefaultText() const {
  std::shared_ptr<engine::resources::TextAsset> asset;
  std::string reason = "no such table text";
  try {
    asset = Common::AppFace::Instance().LoadAb<engine::resources::TextAsset>(Common::ABTypePath::Table, ABName());
  } catch (const std::exception& e) {
    // A throwing load and a null result end in the same refusal below, with the reason kept for
    // the log.
    reason = e.what();
  }
  if (!asset) {
    engine::Log::Error("the pacing config {0} is missing ({1}): no interstitial is paced", ABName(), reason);
    return std::nullopt;
  }
  return Common::Utils::TextDecrypt_str(asset->text, Common::Utils::TableKey());
}

void AB_Interstitial::InitInterstitialABData() {
  for (const auto& [key, data] : GetDic()) {
    if (!data->bSwitch) continue;
    data->m_split = data->startSplit;
    StartRoutine(CooldownIE(this, key));
  }
}

// The key is taken by value because the routine outlives the loop that started it. The record is
// looked up again on each tick, so replaced records are followed and a missing one only skips the
// tick.
engine::Routine AB_Interstitial::CooldownIE(AB_Interstitial* self, std::string key) {
  for (;;) {
    co_await engine::WaitForSeconds{1};
    if (auto data = self->GetData(key)) ++data->m_split;
  }
}

bool AB_Interstitial::PD_IsInterstitialAd(std::int32_t key, std::int32_t level) {
  const std::string prefix = "插屏 PlayFullAd 入口:" + std::to_string(key);
  const std::shared_ptr<AB_InterstitialData> data = GetInterstitialData(key);
  // Refusals here and at the level test return before the request is counted.
  if (!data || !data->bSwitch) {
    engine::Log::Error("{0} Switch:{1}", prefix, data ? "false" : "null");
    return false;
  }
  if (level < data->level) {
    engine::Log::Error("{0} finish_after_show:{1} level:{2}", prefix, data->level, level);
    return false;
  }
  // Answering true counts as the show: both counters restart here, before the caller acts on it.
  auto show = [&data] {
    data->m_split = 0;
    data->m_clickCount = 0;
    return true;
  };
  // With clickCount 3, the third counted request shows, or an earlier one if m_split has reached
  // split. With -1 only the cooldown decides.
  if (data->clickCount != -1) {
    if (data->clickCount <= 0) return show();
    ++data->m_clickCount;
    if (data->m_clickCount >= data->clickCount) return show();
  }
  if (data->m_split >= data->split) return show();
  if (data->m_clickCount < data->clickCount)
    engine::Log::Error("{0} 时机ad_click_area:{1}:{2}", prefix, data->clickCount, data->m_clickCount);
  engine::Log::Error("{0} 间隔m_ad_split:{1}:{2}", prefix, data->split, data->m_split);
  return false;
}

}  // namespace MarlPlatform

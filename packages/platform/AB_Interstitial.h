#pragma once
// Interstitial pacing per request point (its key): an ad may show from a minimum level on, when
// either the request count or the cooldown is due; every show restarts both. The thresholds are
// the built-in config "AB_1"; one timer per enabled key counts the seconds since its last show.
#include "engine/core/Routine.h"
#include "packages/platform/AB_InterstitialData.h"
#include "packages/platform/BaseABControl.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace MarlPlatform {

class AB_Interstitial : public BaseABControl<AB_Interstitial, AB_InterstitialData> {
 public:
  std::shared_ptr<AB_InterstitialData> GetInterstitialData(std::int32_t key) const { return GetData(key); }
  // Whether an ad may show now for request point `key` at `level`; counts the request, and a
  // show resets the counters. Every refusal writes why to the log.
  bool PD_IsInterstitialAd(std::int32_t key, std::int32_t level);

 protected:
  void OnInit() override;
  void InitDefAB() override;
  std::int32_t ID() const override { return 1; }
  std::string ConfigName() const override { return "AB_Interstitial"; }

 private:
  void InitInterstitialABData();
  static engine::Routine CooldownIE(AB_Interstitial* self, std::string key);
  // The built-in config's text: the table text "AB_" + ID, unscrambled with the table key; none
  // (logged) when it is missing.
  std::optional<std::string> DefaultText() const;
};

}  // namespace MarlPlatform

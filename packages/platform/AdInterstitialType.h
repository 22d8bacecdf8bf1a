#pragma once
// Where an interstitial ad is asked for; its text (host argument, event name) is its name, and
// Common::ToEnumValue carries it through the packages that do not know it. A new placement is one
// more enumerator and its case in ToString.
#include "packages/common/util/EnumValue.h"

#include <cstdint>
#include <string_view>

namespace MarlPlatform {

enum class AdInterstitialType : std::int32_t { WinNext = 1, WinNo = 2, Restart = 3 };

// A switch, so that an enumerator without its name does not build.
constexpr std::string_view ToString(AdInterstitialType type) {
  switch (type) {
    case AdInterstitialType::WinNext: return "WinNext";
    case AdInterstitialType::WinNo: return "WinNo";
    case AdInterstitialType::Restart: return "Restart";
  }
  return "";
}

}  // namespace MarlPlatform

#pragma once
// Where an interstitial ad is asked for; its text (host argument, event name) is its name, and
// Common::ToEnumValue carries it through the packages that do not know it. A new placement is one
// more enumerator and one more row of the table.
#include "packages/common/util/EnumValue.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace MarlPlatform {

enum class AdInterstitialType : std::int32_t { WinNext = 1, WinNo = 2, Restart = 3 };

inline constexpr std::array<std::pair<AdInterstitialType, std::string_view>, 3> kAdInterstitialTypes{{
    {AdInterstitialType::WinNext, "WinNext"},
    {AdInterstitialType::WinNo, "WinNo"},
    {AdInterstitialType::Restart, "Restart"},
}};

constexpr std::string_view ToString(AdInterstitialType type) {
  for (const auto& [value, name] : kAdInterstitialTypes)
    if (value == type) return name;
  return "";
}

}  // namespace MarlPlatform

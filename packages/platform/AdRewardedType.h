#pragma once
// Where a rewarded ad is asked for; its text (host argument, event name, callback key) is its
// name, and Common::ToEnumValue carries it through the packages that do not know it. A new
// placement is one more enumerator and one more row of the table.
#include "packages/common/util/EnumValue.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace MarlPlatform {

enum class AdRewardedType : std::int32_t { Win = 1, Withdraw = 2 };

inline constexpr std::array<std::pair<AdRewardedType, std::string_view>, 2> kAdRewardedTypes{{
    {AdRewardedType::Win, "Win"},
    {AdRewardedType::Withdraw, "Withdraw"},
}};

constexpr std::string_view ToString(AdRewardedType type) {
  for (const auto& [value, name] : kAdRewardedTypes)
    if (value == type) return name;
  return "";
}

}  // namespace MarlPlatform

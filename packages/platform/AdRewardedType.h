#pragma once
// Where a rewarded ad is asked for; its text (host argument, event name, callback key) is its
// name, and Common::ToEnumValue carries it through the packages that do not know it.
#include "packages/common/util/EnumValue.h"

#include <cstdint>
#include <string_view>

namespace MarlPlatform {

enum class AdRewardedType : std::int32_t { Win = 1, Withdraw = 2, Hint = 3 };

constexpr std::string_view ToString(AdRewardedType type) {
  switch (type) {
    case AdRewardedType::Win: return "Win";
    case AdRewardedType::Withdraw: return "Withdraw";
    case AdRewardedType::Hint: return "Hint";
  }
  return "";
}

}  // namespace MarlPlatform

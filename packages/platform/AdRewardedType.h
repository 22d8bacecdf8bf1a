#pragma once
// Where a rewarded ad is asked for; its text (host argument, event name, callback key) is its
// name, and Common::ToEnumValue carries it through the packages that do not know it. A new
// placement is one more enumerator and its case in ToString.
#include "packages/common/util/EnumValue.h"

#include <cstdint>
#include <string_view>

namespace MarlPlatform {

enum class AdRewardedType : std::int32_t { Win = 1, Withdraw = 2, Hint = 3 };

// A switch, so that an enumerator without its name does not build.
constexpr std::string_view ToString(AdRewardedType type) {
  switch (type) {
    case AdRewardedType::Win: return "Win";
    case AdRewardedType::Withdraw: return "Withdraw";
    case AdRewardedType::Hint: return "Hint";
  }
  return "";
}

}  // namespace MarlPlatform

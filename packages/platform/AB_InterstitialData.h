#pragma once
// One request point of the interstitial pacing ("AB_1"): the rules that let an interstitial show
// and the two counters the pacing changes at run time.
#include "packages/common/RecordFields.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace MarlPlatform {

struct AB_InterstitialData {
  std::int32_t Key = 0;
  bool bSwitch = false;          // the point is paced and may show ads at all
  std::int32_t level = 0;        // lowest level that may show one
  std::int32_t clickCount = 0;   // show on every clickCount-th request; -1 turns the count off
  std::int32_t split = 0;        // seconds since the last show before the next may come
  std::int32_t startSplit = 0;   // the seconds counter at start-up
  std::string r;                 // a note for designers
  std::int32_t m_split = 0;
  std::int32_t m_clickCount = 0;

  static constexpr auto Fields() {
    using D = AB_InterstitialData;
    return std::tuple{Common::Field{"Key", &D::Key},
                      Common::Field{"bSwitch", &D::bSwitch},
                      Common::Field{"level", &D::level},
                      Common::Field{"clickCount", &D::clickCount},
                      Common::Field{"split", &D::split},
                      Common::Field{"startSplit", &D::startSplit},
                      Common::Field{"r", &D::r},
                      Common::Field{"m_split", &D::m_split, true},
                      Common::Field{"m_clickCount", &D::m_clickCount, true}};
  }
};

}  // namespace MarlPlatform

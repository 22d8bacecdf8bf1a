#pragma once
// One request point's interstitial pacing: the thresholds read from the config text, and the two
// counters the pacing changes at run time. Fields() names them for the content tools' checks
// (the counters may be left out of a source).
#include "packages/common/table/RecordFields.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <tuple>

namespace MarlPlatform {

struct AB_InterstitialData {
  std::int32_t Key = 0;          // the record's own number (lookups go by the config's member name)
  bool bSwitch = false;          // the point is paced and may show ads at all
  std::int32_t level = 0;        // lowest level at which it may show
  std::int32_t clickCount = 0;   // show on every clickCount-th request; -1: no count rule; below 1: every request
  std::int32_t split = 0;        // cooldown in seconds since the last show
  std::int32_t startSplit = 0;   // the seconds counter at start-up
  std::string r;                 // a note in the config
  std::int32_t m_split = 0;      // seconds since the last show (from startSplit at start-up)
  std::int32_t m_clickCount = 0; // requests since the last show

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AB_InterstitialData, Key, bSwitch, level, clickCount, split,
                                              startSplit, r, m_split, m_clickCount)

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

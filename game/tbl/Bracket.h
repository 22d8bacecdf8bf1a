#pragma once
// The reward tables' bracket rule: walking from the last record back, the first whose threshold
// is at or below the value; the last record when none is. Records are expected in ascending
// order of their threshold, so this is the bracket the value falls in.
#include <iterator>
#include <type_traits>

namespace Game {

// Null only for an empty table.
template <typename Dic, typename ThresholdOf, typename Value>
const auto* BracketOf(const Dic& dic, Value value, ThresholdOf thresholdOf) {
  using Record = std::remove_cvref_t<decltype(dic.begin()->second)>;
  const Record* last = nullptr;
  for (auto it = dic.end(); it != dic.begin();) {
    --it;
    if (!last) last = &it->second;
    if (thresholdOf(it->second) <= value) return &it->second;
  }
  return last;
}

}  // namespace Game

#include "packages/common/util/Utils.h"

namespace Common {
namespace {

// Walks the running sum until it passes r x total. The integer form sums in 64 bits so that large
// weights cannot overflow; it compares as float, like the float forms.
template <typename Weight, typename Sum>
int PickIndex(std::span<const Weight> weights, float r) {
  Sum total = 0;
  for (Weight w : weights) total += w;
  const float threshold = r * static_cast<float>(total);
  Sum running = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (threshold < static_cast<float>(running)) return static_cast<int>(i);
  }
  return static_cast<int>(weights.size()) - 1;
}

// Ascending bubble sort; equal keys keep their order.
template <typename Element, typename KeyOf>
void BubbleSort(std::span<Element> items, KeyOf keyOf) {
  const std::size_t n = items.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = 0; j + 1 < n - i; ++j) {
      if (keyOf(items[j]) > keyOf(items[j + 1])) std::swap(items[j], items[j + 1]);
    }
  }
}

float Draw() { return engine::App::Current().GetRandom().Value(); }

}  // namespace

int Utils::IndexByWeight(std::span<const std::int32_t> weights, float r) {
  return PickIndex<std::int32_t, std::int64_t>(weights, r);
}

int Utils::IndexByWeight(std::span<const float> weights, float r) { return PickIndex<float, float>(weights, r); }

int Utils::RandomByWeight(std::span<const std::int32_t> weights) { return IndexByWeight(weights, Draw()); }

int Utils::RandomByWeight(std::span<const float> weights) { return IndexByWeight(weights, Draw()); }

void Utils::Sort(std::vector<SortData>& arrNum) {
  BubbleSort(std::span<SortData>(arrNum), [](const SortData& d) { return d.num; });
}

void Utils::Sort(std::span<std::int32_t> arrNum) {
  BubbleSort(arrNum, [](std::int32_t v) { return v; });
}

}  // namespace Common

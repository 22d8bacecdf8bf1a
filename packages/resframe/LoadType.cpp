/*
 * Converts load modes to and from text through one table of names.
 */
#include "packages/resframe/LoadType.h"

#include <array>

namespace MarlResFrame::Mgr {
namespace {

// The order must follow the enumerator values 0 to 3, since a value is used as the index.
constexpr std::array kNames{"Resources", "StreamingAssets", "WebAB", "Editor_Res"};

}  // namespace

std::string_view ToString(LoadType type) {
  // A negative value turns into a huge index and so fails the bound test.
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : "";
}

std::optional<LoadType> ParseLoadType(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<LoadType>(i);
  return std::nullopt;
}

}  // namespace MarlResFrame::Mgr

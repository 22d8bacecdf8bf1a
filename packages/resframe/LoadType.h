#pragma once
// Where ResMgr takes resources from: the packaged resources, one bundle per group in the
// streaming-assets folder, one bundle per group downloaded into the data folder, or nowhere.
#include <cstdint>
#include <optional>
#include <string_view>

namespace MarlResFrame::Mgr {

enum class LoadType : std::int32_t { Resources = 0, StreamingAssets = 1, WebAB = 2, Editor_Res = 3 };

std::string_view ToString(LoadType type);
// The mode of that name ("Resources", "StreamingAssets", "WebAB", "Editor_Res"), or nothing.
std::optional<LoadType> ParseLoadType(std::string_view name);

}  // namespace MarlResFrame::Mgr

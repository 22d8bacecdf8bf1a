#pragma once
// The content the game cannot start without: its scenes and the packaged level list. Anything
// else missing is reported when it is used and replaced by a visible default.
#include "engine/render/PicturePrefetch.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Game {

// The first of those files missing below `assets`, as a path inside it; nothing when all are there.
std::optional<std::filesystem::path> FirstMissingContent(const std::filesystem::path& assets);

// A prefetch of the loading view's pictures (those its packaged template names), decoding from
// now on while the program opens its save store and window.
std::unique_ptr<engine::render::PicturePrefetch> PrefetchLoadingView(const std::filesystem::path& assets);

}  // namespace Game

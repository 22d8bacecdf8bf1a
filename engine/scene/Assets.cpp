/*
 * Finds the current App's Assets service and takes the default content folder from a macro set at
 * build time.
 */
#include "engine/scene/Assets.h"

#include "engine/core/App.h"

namespace engine {

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {}

Assets& Assets::Current() { return App::Current().Service<Assets>(); }

std::filesystem::path Assets::DefaultRoot() { return std::filesystem::path(DECANT_ASSETS_DIR); }

}  // namespace engine

/*
 * Finds the current App's Assets service and works out the default content folder from the
 * program's own location.
 */
#include "engine/scene/Assets.h"

#include "engine/core/App.h"

#include <SDL.h>

namespace engine {

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {}

Assets& Assets::Current() { return App::Current().Service<Assets>(); }

std::filesystem::path Assets::DefaultRoot() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  const std::filesystem::path folder(base);  // ends in a slash
  // SDL allocated the string, so it is freed once `folder` has copied it.
  SDL_free(base);
  // "/opt/app/bin/" becomes "/opt/app/share/decant"; the ".." is resolved as text, without
  // touching the disk.
  return (folder / ".." / "share" / "decant").lexically_normal();
}

}  // namespace engine

/*
 * Checks an address's form before it reads the current App's options, so a refused address needs
 * no App and never reaches SDL.
 */
#include "engine/core/Browser.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace engine {

bool Browser::IsWebAddress(std::string_view url) {
  const auto after = [url](std::string_view scheme) {
    return url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme;
  };
  return (after("http://") || after("https://")) && url.find_first_of(" \t\r\n") == std::string_view::npos;
}

bool Browser::OpenUrl(std::string_view url) {
  if (!IsWebAddress(url)) {
    Log::Error("not a web address, not opened: \"{0}\"", url);
    return false;
  }
  if (App::Current().Options().headless) {
    Log::Debug("open in the browser: {0}", url);
    return true;
  }
  // SDL takes a null-terminated string, which a string_view does not promise to be.
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Error("the browser could not open {0}: {1}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine

#pragma once
// Finds the file of a face: through fontconfig, else at the path its Debian package installs it.
// A locator is a plain function so that tests can leave faces out.
#include "engine/text/FontFace.h"

#include <functional>
#include <optional>
#include <string>

namespace engine::text {

struct FontFile {
  std::string path;
  int index = 0;  // the face inside a collection
};

using FontLocator = std::function<std::optional<FontFile>(Face face, bool bold)>;

FontLocator SystemFontLocator();

}  // namespace engine::text

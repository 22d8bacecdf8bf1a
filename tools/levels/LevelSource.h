#pragma once
// Level list files for the tool: the plain JSON list, or the packaged (scrambled) file; a text
// whose first non-blank character (after a byte order mark) is "[" is taken as plain JSON, anything
// else as packaged.
#include "game/water/Level.h"

#include <string>
#include <vector>

namespace levels {

class LevelSource {
 public:
  // False with a message naming the file (and the level) when it cannot be read or is not a
  // level list.
  static bool Read(const std::string& path, const std::string& key, std::vector<Water::Level>& levels,
                   std::string& error);
  static bool Write(const std::string& path, const std::string& content, std::string& error);
};

}  // namespace levels

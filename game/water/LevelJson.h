#pragma once
// The plain JSON form of the level list: an array of {"lv": n, "bottles": [{"colorIndexs": [...]}]},
// where a bottle of a mystery level also says how many of its bottom units start hidden
// ("hidden": n; left out when none).
#include "game/water/Level.h"

#include <string>
#include <string_view>
#include <vector>

namespace Water {

class LevelJson {
 public:
  // False with a message (naming the level, counted from 1 in file order) when the text does not
  // parse or is not a level list; `levels` is left empty then. A byte order mark in front is skipped.
  static bool Read(std::string_view text, std::vector<Level>& levels, std::string& error);
  // The text after the UTF-8 byte order mark an editor may put at the start of a file.
  static std::string_view SkipByteOrderMark(std::string_view text);
  // One level per line, "lv" before "bottles"; "hidden" only where it is not 0.
  static std::string Write(const std::vector<Level>& levels);
};

}  // namespace Water

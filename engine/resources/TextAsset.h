#pragma once
// A text resource (a table, a level list): the bytes of its file as they stand, which may hold
// any characters, NUL included.
#include <string>

namespace engine::resources {

struct TextAsset {
  std::string name;
  std::string text;
};

}  // namespace engine::resources

#pragma once
// The board's background pictures, portrait 720 x 1280, each a calm scene whose middle stays
// quiet so that the bottles stand out.
#include "Canvas.h"

#include <string>
#include <vector>

namespace art {

struct Background {
  std::string name;
  Canvas picture;
};

std::vector<Background> DrawBackgrounds();

}  // namespace art

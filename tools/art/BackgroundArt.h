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

// A bubble of the lagoon: a clear disc with a bright rim and a glint.
void Bubble(Canvas& c, Vec centre, float r, float alpha);

}  // namespace art

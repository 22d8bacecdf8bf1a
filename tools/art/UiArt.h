#pragma once
// The interface's pictures: white or light shapes that the images tint, nine-sliced where they
// stretch (their borders go in their sprite settings), and a water drop for plain pictures.
#include "Canvas.h"

#include <array>
#include <string>
#include <vector>

namespace art {

struct UiPicture {
  std::string name;
  Canvas picture;
  // The nine-slice border in texels (left, bottom, right, top); all zero for a picture that
  // only scales.
  std::array<int, 4> border{};
};

std::vector<UiPicture> DrawUiPictures();

}  // namespace art

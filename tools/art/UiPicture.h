#pragma once
// One interface picture as the game loads it: "Textures/UI/<name>.png" with its settings beside
// it, and for a nine-sliced frame the border (texels kept unstretched from each edge).
#include "Canvas.h"

#include <array>
#include <string>

namespace art::ui {

struct UiPicture {
  std::string name;  // "UI_Panel"
  Canvas picture;
  std::array<int, 4> border{};  // left, bottom, right, top; all zero for a picture drawn whole
  bool dither = false;          // wide soft gradients: dithered when written so they do not band
  bool Sliced() const { return border[0] + border[1] + border[2] + border[3] > 0; }
};

}  // namespace art::ui

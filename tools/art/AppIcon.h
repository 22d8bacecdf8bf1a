#pragma once
// The program's icon for desktops: a test tube holding four bands of the board's colours on a
// rounded tile of the board's backdrop, drawn afresh at each size so that small ones stay sharp.
#include "Canvas.h"

#include <vector>

namespace art {

// The sizes a desktop's icon theme looks for (hicolor), in pixels.
const std::vector<int>& AppIconSizes();
Canvas DrawAppIcon(int size);

}  // namespace art

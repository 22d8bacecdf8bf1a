#pragma once
// The interface's frames: nine-sliced panels, plates, pills and buttons drawn as small as their
// corners allow (a 4-pixel middle that stretches evenly), progress tracks and fills, the cash
// task ring and the two looks of a switch.
#include "UiPaint.h"
#include "UiPicture.h"

#include <vector>

namespace art::ui {

std::vector<UiPicture> DrawFrames();

}  // namespace art::ui

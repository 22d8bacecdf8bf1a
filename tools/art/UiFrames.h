#pragma once
// The interface's frames: nine-sliced panels, plates, pills and buttons drawn as small as their
// corners allow (a 4-pixel middle that stretches evenly), progress tracks and fills, the cash
// task ring and the two looks of a switch.
#include "UiPaint.h"
#include "UiPicture.h"

#include <vector>

namespace art::ui {

std::vector<UiPicture> DrawFrames();
// A bar's fill at the size it is shown (filled from the left, not sliced), to sit in a track 18
// pixels longer and 18 higher: the loading bar and step meter are 42 high.
UiPicture BarFill(const std::string& name, int width, int height, const Tone& tone);

}  // namespace art::ui

#pragma once
// The prize exchange's interface pictures: the screen's backdrop, the dark glass plate of a
// prize row and the gold frame of a row that can be claimed, the state tags (grey, green, orange,
// blue pills that a label and an icon sit on), the highlight of the selected card, and the thin
// fills of a row's balance and level bars (in a UI_BarTrack 48 high).
#include "UiPicture.h"

#include <vector>

namespace art::ui {

std::vector<UiPicture> DrawShopPictures();

}  // namespace art::ui

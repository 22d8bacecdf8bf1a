#pragma once
// The colour symbols drawn on the water for players who cannot tell its colours by hue: one
// shape per entry of the board's 12-colour table, white with a dark rim so that each reads on
// the lightest and the darkest water, and the "?" of a hidden unit. 64 x 64 pictures, the shape
// about 48 pixels across.
#include "UiPicture.h"

#include <array>
#include <vector>

namespace art::ui {

// The symbols' pictures in the colour table's order ("UI_SymCircle", ...).
extern const std::array<const char*, 12> kSymbolNames;
inline constexpr const char* kHiddenSymbolName = "UI_SymHidden";

std::vector<UiPicture> DrawSymbols();

}  // namespace art::ui

#pragma once
// Mock screens made of the interface pictures, to judge them together as a player sees them: the
// HUD over each of the board's backgrounds (with the hint, a toast and the lock), the win popup,
// the settings popup, the network-error popup, the loading screen, and every small picture over
// the darkest and the lightest background, each 1080 x 1920.
#include "Canvas.h"
#include "UiPicture.h"

#include "engine/text/TextSystem.h"

#include <vector>

namespace art::ui {

std::vector<Canvas> MockScreens(const std::vector<UiPicture>& set, engine::text::TextSystem& text);

}  // namespace art::ui

#pragma once
// The loading screen's pictures: the "Decant" logo (letters from the engine's text system, grown,
// outlined and shaded like the drawn shapes), the splash of bottles and a pour in the game's
// colours, and the backdrop behind both.
#include "UiPicture.h"

#include "engine/text/TextSystem.h"

namespace art::ui {

UiPicture DrawLogo(engine::text::TextSystem& text);
UiPicture DrawSplash();
UiPicture DrawLoadBackground();

}  // namespace art::ui

#pragma once
// The screen the interface lays itself out on: its size in pixels and its safe area, the part
// clear of notches, rounded corners and system bars. A desktop window has no such parts, so the
// safe area is the whole screen unless a test or a device profile sets one.
#include "engine/ui/UiRect.h"

#include <optional>

namespace engine::ui {

class Screen {
 public:
  static int Width();
  static int Height();
  // In pixels from the lower-left, clipped to the screen.
  static UiRect SafeArea();
  // Null restores the whole screen.
  static void SetSafeArea(std::optional<UiRect> area);
};

}  // namespace engine::ui

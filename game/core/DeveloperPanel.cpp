/*
 * Sets the flag once per App and clears it at teardown.
 */
#include "game/core/DeveloperPanel.h"

#include "engine/core/App.h"

void DeveloperPanel::Enable() {
  if (enabled_) return;
  enabled_ = true;
  engine::App::Current().OnTeardown([] { enabled_ = false; });
}

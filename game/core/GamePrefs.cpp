#include "game/core/GamePrefs.h"

// The prefix is fixed; the argument of the base's call is ignored.
void GamePrefs::Init(const std::string&) { BaseGamePrefs::Init("Water"); }

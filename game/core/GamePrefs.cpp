#include "game/core/GamePrefs.h"

#include "engine/core/Log.h"

#include <algorithm>

// The prefix is fixed; the argument of the base's call is ignored.
void GamePrefs::Init(const std::string&) { BaseGamePrefs::Init("Water"); }

std::int32_t GamePrefs::CurLevel() const {
  const std::int32_t stored = GetInt("CurLevel", 1);
  const std::int32_t level = std::clamp(stored, 1, kMaxLevel);
  if (level != stored) {
    engine::Log::Error("the saved level {0} is outside 1 to {1}; it is repaired to {2}", stored, kMaxLevel, level);
    // The save store changes, not this object, which holds nothing of its own.
    const_cast<GamePrefs&>(*this).SetInt("CurLevel", level);
  }
  return level;
}

void GamePrefs::SetCurLevel(std::int32_t value) { SetInt("CurLevel", std::clamp(value, 1, kMaxLevel)); }

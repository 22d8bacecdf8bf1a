#pragma once
// The settings the Common package reads, with their built-in values; the game registers them at
// start-up (a settings file may override them).
namespace engine {
class Settings;
}

namespace Common {

inline constexpr const char* kTableKeySetting = "tableKey";  // unscrambles the config tables

void RegisterCommonSettings(engine::Settings& settings);

}  // namespace Common

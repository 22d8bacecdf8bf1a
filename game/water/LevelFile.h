#pragma once
// The packaged level file: the level list's JSON text, scrambled with the level key and stored
// as UTF-8. Scrambling is its own inverse.
#include "game/water/Level.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Settings;
}

namespace Water {

class LevelFile {
 public:
  // The setting that holds the level key, and its built-in value; the game and decant-levels
  // register it before they read the key.
  static constexpr const char* kKeySetting = "levelKey";
  static constexpr const char* kDefaultKey = "kvbaxreo";
  static void RegisterKey(engine::Settings& settings);
  static std::string Key(const engine::Settings& settings);

  static std::string Pack(const std::vector<Level>& levels, std::string_view key);
  // The plain text of a packaged file; a byte order mark in front of it is skipped.
  static std::string Unscramble(std::string_view packed, std::string_view key);
  // False with a message when the unscrambled text is not a level list.
  static bool Unpack(std::string_view packed, std::string_view key, std::vector<Level>& levels, std::string& error);
};

}  // namespace Water

#pragma once
// Values the program would otherwise build in (keys, server addresses), with built-in defaults
// that a settings file (a JSON object of texts) may override.
#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Settings {
 public:
  Settings();

  // Missing file: defaults stay. Damaged file: a logged error and defaults stay.
  bool LoadFile(const std::filesystem::path& path);
  bool LoadText(const std::string& json, const std::string& origin);

  // The value of a key, or `fallback` when neither the file nor the defaults name it.
  std::string Get(const std::string& key, const std::string& fallback = "") const;
  void Set(const std::string& key, std::string value);

  // Keys with a built-in default.
  static constexpr const char* kTableKey = "tableKey";  // scrambles the config tables
  static constexpr const char* kLevelKey = "levelKey";  // scrambles the level file

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace engine

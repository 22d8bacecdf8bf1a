#pragma once
// Values the program would otherwise build in (keys, server addresses). Each layer registers the
// keys it reads with their built-in values (the game at start-up); a settings file (a JSON object
// of texts) or Set overrides them, whichever order they come in.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Settings {
 public:
  // The settings file's name in the data folder.
  static constexpr const char* kFileName = "settings.json";
  // A settings file is a few keys: a larger one is no settings file.
  static constexpr std::uint64_t kMaxFileBytes = 1 << 20;

  // Missing file: defaults stay. Damaged file, or anything but a regular file of at most
  // kMaxFileBytes: a logged error and defaults stay.
  bool LoadFile(const std::filesystem::path& path);
  bool LoadText(const std::string& json, const std::string& origin);

  // The value of a key, or `fallback` when neither the file, Set nor a default names it.
  std::string Get(const std::string& key, const std::string& fallback = "") const;
  void Set(const std::string& key, std::string value);
  // The built-in value of a key, used while no file or Set gives one.
  void SetDefault(const std::string& key, std::string value);

 private:
  std::map<std::string, std::string> values_;
  std::map<std::string, std::string> defaults_;
};

}  // namespace engine

#pragma once
// The writable folder of saves, settings and downloads.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataDir {
 public:
  // `given` (the command line's --data-dir) when not empty, else $XDG_DATA_HOME/decant, else
  // ~/.local/share/decant; created when missing. Nothing, with the folder and the reason in
  // `error`, when the folder cannot be named or created, is not a folder, or cannot be read and
  // written.
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& given, std::string& error);
};

}  // namespace engine

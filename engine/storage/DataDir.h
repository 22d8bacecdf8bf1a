#pragma once
// The writable folder of saves, settings and downloads.
#include <filesystem>
#include <optional>

namespace engine {

class DataDir {
 public:
  // `given` (the command line's --data-dir) when not empty, else $XDG_DATA_HOME/decant, else
  // ~/.local/share/decant; created when missing. Nothing, with a logged error, when the folder
  // cannot be named or created.
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& given = {});
};

}  // namespace engine

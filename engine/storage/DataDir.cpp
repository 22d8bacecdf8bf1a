#include "engine/storage/DataDir.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

// An unset, empty or relative variable does not count (as the XDG base directory rules say).
std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

}  // namespace

std::optional<std::filesystem::path> DataDir::Resolve(const std::filesystem::path& given) {
  std::filesystem::path dir = given;
  if (dir.empty()) {
    if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) {
      dir = *xdg / "decant";
    } else if (auto home = AbsoluteEnv("HOME")) {
      dir = *home / ".local" / "share" / "decant";
    } else {
      Log::Error("no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
      return std::nullopt;
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    Log::Error("cannot create the data folder {0}: {1}", dir.string(), ec ? ec.message() : "not a folder");
    return std::nullopt;
  }
  return dir;
}

}  // namespace engine

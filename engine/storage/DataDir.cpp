/*
 * Picks a folder path from the argument or the environment, creates it and tests access, stopping
 * at the first stage that fails with the reason in `error`.
 */
#include "engine/storage/DataDir.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

std::optional<std::filesystem::path> DataDir::Resolve(const std::filesystem::path& given, std::string& error) {
  std::filesystem::path dir = given;
  if (dir.empty()) {
    if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) {
      dir = *xdg / "decant";
    } else if (auto home = AbsoluteEnv("HOME")) {
      dir = *home / ".local" / "share" / "decant";
    } else {
      error = "no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir";
      return std::nullopt;
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // A folder that already exists is no error for create_directories, so later starts pass here.
  // is_directory sets `ec` again, so a failed query gives the system's words.
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    error = "cannot create the data folder " + dir.string() + ": " + (ec ? ec.message() : "it is a file");
    return std::nullopt;
  }
  // X_OK on a folder is the right to reach the files in it; without it, reading and writing them
  // would still fail.
  if (access(dir.c_str(), R_OK | W_OK | X_OK) != 0) {
    error = "cannot use the data folder " + dir.string() + " for reading and writing: " + std::strerror(errno);
    return std::nullopt;
  }
  return dir;
}

}  // namespace engine

/*
 * Finds a free name, renames the main file and then its companions. Only a failure on the main
 * file is returned to the caller; a companion that cannot be moved is logged and removed.
 */
#include "engine/storage/MoveAside.h"

#include "engine/core/Log.h"

#include <ctime>
#include <string>
#include <system_error>

namespace engine {
namespace {

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// The companion names must be free too, as a rename replaces a file already at its target.
bool Taken(const std::filesystem::path& target) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (std::filesystem::exists(target.string() + suffix, ec) || ec) return true;
  }
  return false;
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
  const std::string base = file.string() + ".damaged-" + UtcStamp();
  std::filesystem::path target = base;
  // Two moves within the same second share a stamp: the second gets "-2" after it, the third "-3".
  for (int n = 2; Taken(target); ++n) target = base + "-" + std::to_string(n);

  std::error_code ec;
  std::filesystem::rename(file, target, ec);
  if (ec) {
    error = "cannot rename it to " + target.string() + ": " + ec.message();
    return std::nullopt;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path companion = file.string() + suffix;
    if (!std::filesystem::exists(companion, ec)) continue;
    std::filesystem::rename(companion, target.string() + suffix, ec);
    if (!ec) continue;
    // A log left beside a fresh database would be replayed into it.
    Log::Error("cannot move {0} aside ({1}); removing it", companion.string(), ec.message());
    std::filesystem::remove(companion, ec);
  }
  return target;
}

}  // namespace engine

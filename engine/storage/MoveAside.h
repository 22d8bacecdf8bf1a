#pragma once
// Keeps a damaged file for later inspection: renames it to "<name>.damaged-<UTC time>" (with a
// counter when that name is taken), never overwriting anything. SQLite's "-wal" and "-shm"
// companions, when present, move with it under the new name.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The new path of the file, or nothing (the reason in `error`) when it could not be renamed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

}  // namespace engine

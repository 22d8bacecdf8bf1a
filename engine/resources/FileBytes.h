#pragma once
// A whole file's bytes in one read: a regular file only, of at most `maxBytes`.
#include "engine/resources/EntrySource.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::resources {

// Nothing, with the reason in `error` (it does not repeat the path), when the file is not a
// regular file, is larger than `maxBytes` or cannot be read to its end.
std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path, std::uint64_t maxBytes, std::string& error);

}  // namespace engine::resources

#pragma once
// A whole file's bytes in one read.
#include "engine/resources/EntrySource.h"

#include <filesystem>
#include <optional>

namespace engine::resources {

// Nothing when the file cannot be opened or read to its end.
std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path);

}  // namespace engine::resources

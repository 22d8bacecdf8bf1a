/*
 * Reads resources from plain files by joining the given name to the root folder; a missing file
 * gives nothing silently, while one that cannot be read is also logged.
 */
#include "engine/resources/ResourceFolder.h"

#include "engine/core/Log.h"
#include "engine/resources/FileBytes.h"
#include "engine/scene/Assets.h"

namespace engine::resources {

ResourceFolder ResourceFolder::Packaged() { return ResourceFolder(Assets::Current().Path("resources")); }

std::optional<Bytes> ResourceFolder::Read(const std::string& file) const {
  const std::filesystem::path path = root_ / file;
  std::error_code ec;
  // With an error_code this does not throw, and a failed lookup counts as a missing file.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::optional<Bytes> bytes = ReadFileBytes(path);
  if (!bytes) Log::Error("resource file {0} cannot be read", path.string());
  return bytes;
}

std::string ResourceFolder::Describe(const std::string& file) const { return (root_ / file).string(); }

}  // namespace engine::resources

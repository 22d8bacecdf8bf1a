/*
 * Serves resource files from below one root folder, under the same name rule and size limit as a
 * bundle, so either can stand behind EntrySource. Each Read goes to the disk again, as nothing is
 * cached.
 */
#include "engine/resources/ResourceFolder.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/resources/ResourceBundle.h"
#include "engine/scene/Assets.h"

namespace engine::resources {

ResourceFolder ResourceFolder::Packaged() { return ResourceFolder(Assets::Current().Path("resources")); }

std::optional<Bytes> ResourceFolder::Read(const std::string& file) const {
  // The same names as a bundle serves: none that climbs out of the folder.
  if (!ResourceBundle::IsSafeEntryName(file)) {
    Log::Error("resource \"{0}\" climbs out of its folder {1} and is not read", file, root_.string());
    return std::nullopt;
  }
  const std::filesystem::path path = root_ / file;
  std::error_code ec;
  // A missing file is a quiet null, because callers such as LoadText try several extensions; the
  // error code overload keeps a failed lookup from throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::string reason;
  std::optional<Bytes> bytes = RegularFile::ReadBytes(path, ResourceBundle::kMaxEntrySize, reason);
  if (!bytes) Log::Error("resource file {0} {1}", path.string(), reason);
  return bytes;
}

std::string ResourceFolder::Describe(const std::string& file) const { return (root_ / file).string(); }

}  // namespace engine::resources

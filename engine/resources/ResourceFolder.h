#pragma once
// Files of resources in a folder on disk: the packaged resources ("resources" in the assets
// folder) or any folder laid out the same way.
#include "engine/resources/EntrySource.h"

#include <filesystem>

namespace engine::resources {

class ResourceFolder : public EntrySource {
 public:
  explicit ResourceFolder(std::filesystem::path root) : root_(std::move(root)) {}

  // The packaged resources of the current App: "resources" in its assets folder.
  static ResourceFolder Packaged();

  const std::filesystem::path& Root() const { return root_; }
  std::optional<Bytes> Read(const std::string& file) const override;
  std::string Describe(const std::string& file) const override;

 private:
  std::filesystem::path root_;
};

}  // namespace engine::resources

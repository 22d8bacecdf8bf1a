#pragma once
// A store folder of the build tree, on the same disk as the project (a tmpfs /tmp would hide the
// cost of syncing), emptied before and removed after; each program names its own.
#include "engine/storage/SaveStore.h"

#include <filesystem>

class BenchFolder {
 public:
  explicit BenchFolder(const char* name) : path_(std::filesystem::path(DECANT_SOURCE_DIR) / "build" / name) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path File() const { return path_ / engine::SaveStore::kFileName; }

 private:
  std::filesystem::path path_;
};
